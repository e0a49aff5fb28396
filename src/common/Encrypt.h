#pragma once

#include <string>
#include <string_view>

/// Base64 text of a UTF-8 text, and back. No key is involved: this hides nothing.
namespace common::Encrypt {

std::string Base64Encrypt(std::string_view str);

/// A text that is not valid Base64 comes back unchanged.
std::string Base64Decrypt(std::string_view str);

}  // namespace common::Encrypt
