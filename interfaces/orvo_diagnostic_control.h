#pragma once
#include <cstdint>

#include "interfaces/feature_access.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"

// The control's class and type library. These identifiers are fixed for good.
inline constexpr CLSID CLSID_OrvoDiagnosticControl = platform::MakeGuid("CB734649-3B4B-4212-B960-16C1AF0F88D7");
inline constexpr GUID LIBID_ORVODIAGNOSTICOCXLib = platform::MakeGuid("DA71568E-249B-488C-8E4D-2F163BD9021F");

// The control's automation interface, dual.
struct IOrvoDiagnosticControl : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("15F6CD24-79D1-4EF8-89B5-865FF2D1B432");

  static constexpr DISPID DispidFeatureAccess = 1;
  static constexpr DISPID DispidLanguageIdentifier = 2;
  static constexpr DISPID DispidResizable = 3;
  static constexpr DISPID DispidAccessDiagEx = 4;
  static constexpr DISPID DispidUpdateDiagBuff = 5;

  virtual HRESULT get_FeatureAccess(IFeatureAccess** ppIFeature) = 0;
  virtual HRESULT get_LanguageIdentifier(platform::BStr* pVal) = 0;
  virtual HRESULT put_LanguageIdentifier(const platform::BStr& newVal) = 0;
  virtual HRESULT get_Resizable(std::int32_t* pVal) = 0;
  virtual HRESULT put_Resizable(std::int32_t newVal) = 0;
  virtual HRESULT AccessDiagEx(std::int32_t isDiagEx) = 0;
  virtual HRESULT UpdateDiagBuff(std::int32_t* pErrorID) = 0;

 protected:
  ~IOrvoDiagnosticControl() = default;
};

inline constexpr IID IID_IOrvoDiagnosticControl = IOrvoDiagnosticControl::Iid;
