#pragma once
// The system's reason for a failure, as put inside a French message: every
// reason a file operation can give in French, any other as a French
// sentence with its number, never the system's own (often English) text.

#include <string>
#include <system_error>

namespace tess {

// The reason for `error` (an errno value), lower case, ready to be put in
// "… n'a pas pu être enregistré (permission refusée)".
std::string systemReason(int error);

// The same for an error of std::filesystem; an error of another category
// gives its number and the category's name.
std::string systemReason(const std::error_code& error);

}  // namespace tess
