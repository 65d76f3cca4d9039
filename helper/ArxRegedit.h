// Values of the host registry.
#pragma once

#include <string>

class ArxRegedit {
public:
    // The text of the value under the machine-wide key ("SOFTWARE\KORVALEN\TOVIX\V5"); 0, with
    // text unchanged, when the key or the value is missing.
    static int Arx_GetValueToReg(std::string const& key, std::string const& valueName, std::string& text);
};
