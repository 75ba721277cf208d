/*
 * Turns a result code into text for the user by looking up its name in a fixed table and adding
 * the hexadecimal form.
 */
#include "tools/regsvr/result_names.h"

#include <array>
#include <string_view>

#include "platform/activation/activation.h"
#include "platform/com/hresult_text.h"
#include "platform/ole/stream.h"

namespace orvo::regsvr {
namespace {

// The name is a view of a string literal, so the table owns no memory and can be built at compile
// time.
struct NamedResult {
  HRESULT code;
  std::string_view name;
};

// The codes registration can end with.
constexpr std::array kNames{
    NamedResult{S_OK, "S_OK"},
    NamedResult{S_FALSE, "S_FALSE"},
    NamedResult{E_NOTIMPL, "E_NOTIMPL"},
    NamedResult{E_NOINTERFACE, "E_NOINTERFACE"},
    NamedResult{E_POINTER, "E_POINTER"},
    NamedResult{E_ABORT, "E_ABORT"},
    NamedResult{E_FAIL, "E_FAIL"},
    NamedResult{E_UNEXPECTED, "E_UNEXPECTED"},
    NamedResult{E_ACCESSDENIED, "E_ACCESSDENIED"},
    NamedResult{E_OUTOFMEMORY, "E_OUTOFMEMORY"},
    NamedResult{E_INVALIDARG, "E_INVALIDARG"},
    NamedResult{SELFREG_E_TYPELIB, "SELFREG_E_TYPELIB"},
    NamedResult{SELFREG_E_CLASS, "SELFREG_E_CLASS"},
    NamedResult{TYPE_E_ELEMENTNOTFOUND, "TYPE_E_ELEMENTNOTFOUND"},
    NamedResult{REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
    NamedResult{CO_E_DLLNOTFOUND, "CO_E_DLLNOTFOUND"},
    NamedResult{CO_E_ERRORINDLL, "CO_E_ERRORINDLL"},
    NamedResult{STG_E_ACCESSDENIED, "STG_E_ACCESSDENIED"},
};

}  // namespace

std::string DescribeResult(HRESULT result) {
  const std::string hex = platform::HResultText(result);
  // Compares the whole code, so S_FALSE is told apart from S_OK although both are successes. A
  // code outside the table, such as 0x8007007E, comes back as hexadecimal alone.
  for (const NamedResult& named : kNames) {
    if (named.code == result) return std::string(named.name) + " (" + hex + ")";
  }
  return hex;
}

}  // namespace orvo::regsvr
