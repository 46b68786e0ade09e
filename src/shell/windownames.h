#pragma once

namespace zv {

// Design names of the program's windows, which are also their object names.
namespace windows {
inline constexpr char lang[] = "lang"; // language window, the first one
inline constexpr char hatter[] = "hatter"; // backdrop behind everything
inline constexpr char sobre[] = "sobre"; // about window and start-up splash
inline constexpr char mainform[] = "Mainform"; // task chooser
inline constexpr char form3[] = "Form3"; // how-to window
inline constexpr char spgyak[] = "Spgyak"; // practice
inline constexpr char sptest[] = "Sptest"; // test
inline constexpr char hibatst[] = "Hibatst"; // failed-items review
inline constexpr char form1[] = "Form1"; // database editor
inline constexpr char progress[] = "Progress"; // the learner's record
} // namespace windows

} // namespace zv
