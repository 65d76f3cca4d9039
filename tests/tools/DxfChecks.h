// The independent readers as test checks: ezdxf's audit and completeness check, LibreCAD's drawing, a comparison.
#pragma once

#include <string>

namespace test_tools {

// What a check script said; status 0 means clean.
struct CheckResult {
    int status { -1 };
    std::string output;

    bool clean() const { return status == 0; }
};

// tests/tools/ezdxf_check.py: opens the file in ezdxf, audits it, and checks its links and completeness.
CheckResult ezdxf_check(std::string const& dxf_path);
// tests/tools/librecad_check.py: LibreCAD prints the file into out_dir; fails when the page is blank.
CheckResult librecad_check(std::string const& dxf_path, std::string const& out_dir);
// tests/tools/dxf_compare.py: both files hold the same drawing as ezdxf reads them.
CheckResult dxf_compare(std::string const& before_path, std::string const& after_path);

// tests/tools/site_systems_dump.py: the header's current UCS, the UCS table and the site-system
// naming counter as ezdxf reads them, one line each.
CheckResult site_systems_dump(std::string const& dxf_path);

// A folder of the build tree for files a test leaves for a person to look at: test-output/<name>.
std::string test_output_folder(std::string const& name);

}
