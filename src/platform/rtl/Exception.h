#pragma once
// The root of every exception the program raises. An exception carries a message (a QString,
// usually French) and is raised by value and caught by reference. Library-specific families derive from these classes in their
// own folders; the messages they use are constants in that library's Messages.h.

#include <QString>

#include <exception>

namespace orv {

class Exception : public std::exception
{
public:
    explicit Exception(QString message = QString()) : FMessage(std::move(message)) {}
    ~Exception() override = default;

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& m) { FMessage = m; FUtf8.clear(); }

    // The class name written when an exception is serialised or reported.
    virtual const char* NomClasse() const { return "Exception"; }

    const char* what() const noexcept override;

private:
    QString FMessage;
    mutable QByteArray FUtf8;
};

// Declares a derived exception class with the inherited constructors and its own class name.
#define ORV_DECLARER_EXCEPTION(Nom, Base)                                    \
    class Nom : public Base                                                  \
    {                                                                        \
    public:                                                                  \
        using Base::Base;                                                    \
        const char* NomClasse() const override { return #Nom; }              \
    };

// The silent exception: aborts an operation without any message being shown.
ORV_DECLARER_EXCEPTION(EAbort, Exception)
// Text that is not a valid representation of the value asked for.
ORV_DECLARER_EXCEPTION(EConvertError, Exception)
// A value outside the range of its type or container.
ORV_DECLARER_EXCEPTION(ERangeError, Exception)
// An index outside a list.
ORV_DECLARER_EXCEPTION(EListError, Exception)
// A cast to a class or interface the object does not have.
ORV_DECLARER_EXCEPTION(EInvalidCast, Exception)
// An operation called in a state where it makes no sense.
ORV_DECLARER_EXCEPTION(EInvalidOperation, Exception)
// Arguments a routine refuses.
ORV_DECLARER_EXCEPTION(EArgumentException, Exception)
// Stream failures: reading past the end, writing to a full or closed stream.
ORV_DECLARER_EXCEPTION(EStreamError, Exception)
ORV_DECLARER_EXCEPTION(EReadError, EStreamError)
ORV_DECLARER_EXCEPTION(EWriteError, EStreamError)
// A file that cannot be created or opened.
ORV_DECLARER_EXCEPTION(EFOpenError, EStreamError)
ORV_DECLARER_EXCEPTION(EFCreateError, EStreamError)
// Operating-system failures.
ORV_DECLARER_EXCEPTION(EOSError, Exception)
// An internal check that failed.
ORV_DECLARER_EXCEPTION(EAssertionFailed, Exception)
// Integer overflow where the arithmetic is checked.
ORV_DECLARER_EXCEPTION(EIntOverflow, Exception)
ORV_DECLARER_EXCEPTION(EZeroDivide, Exception)
ORV_DECLARER_EXCEPTION(ENotSupported, Exception)

} // namespace orv
