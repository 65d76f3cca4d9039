// The drawing's settings record: system scale (1:N) and text height in millimetres, two 16-bit
// integers (group 70) in the xrecord "比例字高" of the dictionary "系统初始化".
#pragma once

inline constexpr char const* kSystemSettingsDictionary = "系统初始化";
inline constexpr char const* kSystemSettingsRecord = "比例字高";
inline constexpr int kDefaultSystemScale = 1000;
inline constexpr int kDefaultSystemTextHeight = 5;

// 1 when the record has data: the first item is the scale, the second the height, further items
// are left out and type codes are not checked. 0 for a missing or empty record; the defaults
// (1000 and 5) stand for what the record does not hold.
int ReadSystemSettings(int& scale, int& height);
// Creates or replaces the record; values keep their low 16 bits. 1 when the helper stored it.
int WriteSystemSettings(int scale, int height);
