#pragma once

#include "AnsiString.h"

#include <exception>

// Base of every error the program raises; the framework shows its message to the user.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString Message) : FMessage(std::move(Message)) {}

    const AnsiString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FMessage.c_str(); }

private:
    AnsiString FMessage;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A number too large for the type it has to fit in.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};
