/*
 * Drives a hand-written dual interface through Invoke and checks how a table of member
 * descriptions turns variant arguments into typed C++ calls, and typed outputs back into variants.
 * Each table entry ties a member function to a dispatch id, a call kind and its parameters.
 * CSample hands the table and itself to InvokeMember, which calls back into the same object. The
 * fixture holds one reference to a fresh CSample for each test, and the reference counts checked
 * below start from that one.
 */
#include "platform/com/member_invoker.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <stdexcept>

#include "platform/com/heap_object.h"

namespace {

using platform::BStr;
using platform::ComPtr;
using platform::Variant;

// A small dual interface with one member of each way a parameter can travel.
struct ISample : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("5E0A8F36-2C4B-4B55-9D0B-2E8C4A3E6F11");

  virtual HRESULT get_Count(std::int32_t* value) = 0;
  virtual HRESULT put_Count(std::int32_t value) = 0;
  virtual HRESULT get_Name(BStr* name) = 0;
  virtual HRESULT get_Self(ISample** self) = 0;
  virtual HRESULT Fill(std::int32_t* out, Variant* inOut, const BStr& text) = 0;
  virtual HRESULT Fail(std::int32_t how) = 0;

 protected:
  ~ISample() = default;
};

// PARAMFLAG_FRETVAL sends the value to the result of Invoke, so a get is called without arguments.
// The third field counts the pointer levels of the C++ parameter: 1 for std::int32_t*, 0 for a
// plain value.
constexpr std::array kCountGet{
    platform::ParamDescription{u"value", VT_I4, 1, nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
constexpr std::array kCountPut{platform::ParamDescription{u"value", VT_I4, 0, nullptr, PARAMFLAG_FIN}};
constexpr std::array kNameGet{
    platform::ParamDescription{u"name", VT_BSTR, 1, nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
// ISample** has two pointer levels. VT_USERDEFINED alone does not say which interface is meant, so
// the entry also points to its Iid.
constexpr std::array kSelfGet{
    platform::ParamDescription{u"self", VT_USERDEFINED, 2, &ISample::Iid, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
constexpr std::array kFill{platform::ParamDescription{u"out", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
                           platform::ParamDescription{u"inOut", VT_VARIANT, 1, nullptr, PARAMFLAG_FIN | PARAMFLAG_FOUT},
                           platform::ParamDescription{u"text", VT_BSTR, 0, nullptr, PARAMFLAG_FIN}};
constexpr std::array kFail{platform::ParamDescription{u"how", VT_I4, 0, nullptr, PARAMFLAG_FIN}};

// The get and the put of Count share this id; the call flags tell them apart.
constexpr DISPID kCount = 1;
constexpr DISPID kName = 2;
constexpr DISPID kSelf = 3;
constexpr DISPID kFillMember = 4;
constexpr DISPID kFailMember = 5;

// The get of Count stands before its put, so a lookup that took the first match would fail
// APutWinsOverAGetInOneCall.
constexpr std::array kSampleMembers{
    platform::Member<&ISample::get_Count>(kCount, INVOKE_PROPERTYGET, u"Count", u"", kCountGet),
    platform::Member<&ISample::put_Count>(kCount, INVOKE_PROPERTYPUT, u"Count", u"", kCountPut),
    platform::Member<&ISample::get_Name>(kName, INVOKE_PROPERTYGET, u"Name", u"", kNameGet),
    platform::Member<&ISample::get_Self>(kSelf, INVOKE_PROPERTYGET, u"Self", u"", kSelfGet),
    platform::Member<&ISample::Fill>(kFillMember, INVOKE_FUNC, u"Fill", u"", kFill),
    platform::Member<&ISample::Fail>(kFailMember, INVOKE_FUNC, u"Fail", u"", kFail),
};

// What each failure of Fail does.
enum FailWay : std::int32_t { kReturnsFailure = 0, kOutOfMemory = 1, kThrowsOther = 2 };

class CSample final : public platform::CHeapObject<CSample, ISample, IDispatch> {
 public:
  std::int32_t count = 0;
  // get_Count fills its place before it returns this, so a failure can come together with a
  // written value.
  HRESULT countAnswer = S_OK;

  HRESULT GetTypeInfoCount(std::uint32_t* n) override { return platform::NoTypeInfoCount(n); }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) override { return platform::NoTypeInfo(info); }
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
  // The interface id and the locale play no part. The cast selects ISample, the interface whose
  // member functions the table names.
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params, Variant* result) override {
    return platform::InvokeMember(kSampleMembers, static_cast<ISample&>(*this), id, flags, params, result);
  }

  HRESULT get_Count(std::int32_t* value) override {
    *value = count;
    return countAnswer;
  }
  HRESULT put_Count(std::int32_t value) override {
    count = value;
    return S_OK;
  }
  HRESULT get_Name(BStr* name) override {
    *name = BStr(u"sample");
    return S_OK;
  }
  // The receiver gets a reference of its own and must release it.
  HRESULT get_Self(ISample** self) override {
    AddRef();
    *self = this;
    return S_OK;
  }
  HRESULT Fill(std::int32_t* out, Variant* inOut, const BStr& text) override {
    *out = static_cast<std::int32_t>(text.Length());
    *inOut = Variant(text);
    return S_OK;
  }
  // A value other than the two throwing ways ends in E_FAIL, which covers kReturnsFailure.
  HRESULT Fail(std::int32_t how) override {
    if (how == kOutOfMemory) throw std::bad_alloc();
    if (how == kThrowsOther) throw std::runtime_error("other");
    return E_FAIL;
  }

 private:
  // The destructor is private, so outside code cannot delete the object directly; the base is a
  // friend so that it can.
  friend class platform::CHeapObject<CSample, ISample, IDispatch>;
  ~CSample() = default;
};

class MemberInvokerTest : public ::testing::Test {
 protected:
  // Adopt takes over the reference a new object starts with and adds none.
  ComPtr<CSample> sample = ComPtr<CSample>::Adopt(new CSample());
};

TEST_F(MemberInvokerTest, AResultParameterBecomesTheCallsResult) {
  sample->count = 12;
  Variant result;
  // A null parameter block is enough here, because the only parameter of get_Count is its result.
  EXPECT_EQ(sample->Invoke(kCount, IID{}, 0, DISPATCH_PROPERTYGET, nullptr, &result), S_OK);
  EXPECT_EQ(result.Type(), VT_I4);
  EXPECT_EQ(result.Int(), 12);
  DispParams none;
  EXPECT_EQ(sample->Invoke(kName, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result), S_OK);
  EXPECT_EQ(result.Str().Str(), u"sample");
  // Without a place for the result the operation still runs.
  EXPECT_EQ(sample->Invoke(kName, IID{}, 0, DISPATCH_PROPERTYGET, &none, nullptr), S_OK);
}

TEST_F(MemberInvokerTest, AFailingOperationLeavesTheResultAlone) {
  sample->countAnswer = E_FAIL;
  Variant result(u"before");
  // get_Count has already written 0 when it fails; the old text shows that this value was not
  // passed on.
  EXPECT_EQ(sample->Invoke(kCount, IID{}, 0, DISPATCH_PROPERTYGET, nullptr, &result), E_FAIL);
  EXPECT_EQ(result.Str().Str(), u"before");
}

TEST_F(MemberInvokerTest, AnInterfaceResultHoldsTheOneReferenceTheOperationGave) {
  Variant result;
  EXPECT_EQ(sample->Invoke(kSelf, IID{}, 0, DISPATCH_PROPERTYGET, nullptr, &result), S_OK);
  EXPECT_EQ(result.Unknown(), static_cast<IUnknown*>(static_cast<ISample*>(sample.Get())));
  // AddRef returns the new count: 1 for the fixture, 1 for the result and 1 for this probe, which
  // the next Release takes back.
  EXPECT_EQ(sample->AddRef(), 3u) << "the test's and the result's";
  sample->Release();
  result.Clear();
  EXPECT_EQ(sample->AddRef(), 2u);
  sample->Release();
  // Without a place for it the reference is given back.
  EXPECT_EQ(sample->Invoke(kSelf, IID{}, 0, DISPATCH_PROPERTYGET, nullptr, nullptr), S_OK);
  EXPECT_EQ(sample->AddRef(), 2u);
  sample->Release();
}

TEST_F(MemberInvokerTest, OutPlacesAndInOutVariantsAreWrittenThrough) {
  std::int32_t out = 0;
  // The arguments stand in declaration order: out, inOut, text. ByRef carries the address of the
  // local variable, while the variant in the middle is itself overwritten, from 3 to "four".
  DispParams params{{Variant::ByRef(&out), Variant(std::int32_t{3}), Variant(u"four")}};
  EXPECT_EQ(sample->Invoke(kFillMember, IID{}, 0, DISPATCH_METHOD, &params, nullptr), S_OK);
  EXPECT_EQ(out, 4);
  EXPECT_EQ(params.args[1].Str().Str(), u"four");
}

TEST_F(MemberInvokerTest, APutWinsOverAGetInOneCall) {
  DispParams value{{Variant(std::int32_t{5})}};
  // Had the get been chosen, count would have stayed 0.
  EXPECT_EQ(sample->Invoke(kCount, IID{}, 0, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, &value, nullptr), S_OK);
  EXPECT_EQ(sample->count, 5);
}

TEST_F(MemberInvokerTest, NoExceptionLeavesACall) {
  // std::bad_alloc keeps a code of its own, while the other exception ends in the general E_FAIL.
  const struct {
    std::int32_t how;
    HRESULT expected;
  } cases[] = {{kReturnsFailure, E_FAIL}, {kOutOfMemory, E_OUTOFMEMORY}, {kThrowsOther, E_FAIL}};
  for (const auto& c : cases) {
    DispParams params{{Variant(c.how)}};
    EXPECT_EQ(sample->Invoke(kFailMember, IID{}, 0, DISPATCH_METHOD, &params, nullptr), c.expected) << c.how;
  }
}

TEST_F(MemberInvokerTest, NoArgumentsAtAllIsACountOfNone) {
  // Fail needs one input, so zero arguments are refused before it runs; had it run with 0, the
  // answer would be E_FAIL.
  EXPECT_EQ(sample->Invoke(kFailMember, IID{}, 0, DISPATCH_METHOD, nullptr, nullptr), DISP_E_BADPARAMCOUNT);
}

}  // namespace
