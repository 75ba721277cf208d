#pragma once
#include <string>

namespace orvo {

// The root of the framework's class tree; only its virtual destructor matters here.
class CObject {
 public:
  virtual ~CObject();

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// The framework's exception base class. It has no text of its own to show: GetErrorMessage
// leaves `message` empty and answers false unless a derived class says more.
class CException : public CObject {
 public:
  virtual bool GetErrorMessage(std::u16string& message) const;

 protected:
  CException() = default;
};

// Thrown when a caller insists on an attribute that a set does not hold. Its message is for
// diagnosis only: it does not override GetErrorMessage, so nothing is ever shown from it.
class CDiagBufferException final : public CException {
 public:
  explicit CDiagBufferException(std::u16string message);

  const std::u16string& Message() const { return message; }

 private:
  std::u16string message;
};

}  // namespace orvo
