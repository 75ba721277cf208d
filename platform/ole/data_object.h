/*
 * Declares the interface through which an object hands out its data, takes new data and reports
 * changes to advise sinks.
 */
#pragma once
#include "platform/ole/advise_sink.h"
#include "platform/ole/ole_types.h"

// Data transfer from an object in the platform's formats.
struct IDataObject : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000010E-0000-0000-C000-000000000046");

  virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
  // Unlike GetData, the caller supplies the medium to be filled.
  virtual HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual HRESULT QueryGetData(FORMATETC* format) = 0;
  virtual HRESULT GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) = 0;
  // With `release` true, a successful call passes ownership of the medium to the object.
  virtual HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, bool release) = 0;
  virtual HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) = 0;
  virtual HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) = 0;
  // Takes the number that DAdvise returned in `connection`.
  virtual HRESULT DUnadvise(DWORD connection) = 0;
  virtual HRESULT EnumDAdvise(IEnumSTATDATA** advises) = 0;

 protected:
  ~IDataObject() = default;
};
