#pragma once
// The system's reason for a failure, as put inside a French message: the
// common ones in French, the rare others in the system's own words.

#include <string>
#include <system_error>

namespace tess {

// The reason for `error` (an errno value), lower case, ready to be put in
// "… n'a pas pu être enregistré (permission refusée)".
std::string systemReason(int error);

// The same for an error of std::filesystem; an error of another category
// gives its own message.
std::string systemReason(const std::error_code& error);

}  // namespace tess
