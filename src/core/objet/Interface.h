#pragma once
// IInterface: the root of every reference-counted interface of the system, with the three
// operations of a COM-style contract (ask for an interface, take and drop a reference) that
// every registry, extension and stored object relies on. Interfaces derive from it
// virtually, so that one object implementing several interfaces has one IInterface:
//
//   struct IComparable : virtual IInterface
//   {
//       ORV_INTERFACE("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}")
//       virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) = 0;
//   };
//
// QueryInterface answers S_OK and the IInterface of an object whose class implements the
// interface asked for (already referenced), or E_NOINTERFACE and nullptr. Because interfaces
// derive virtually from IInterface, that one pointer identifies the object whatever interface
// was asked: generic code (registries by GUID, extensions) keeps it as it is, and typed code
// gets the interface with Supports<I>, which casts it.

#include "platform/rtl/Guid.h"

#include <cstdint>

namespace orv {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// Declares the identifier of an interface inside its body.
#define ORV_INTERFACE(guid) static constexpr ::orv::TGUID IID = ::orv::TGUID::Parse(guid);

struct IInterface
{
    ORV_INTERFACE("{00000000-0000-0000-C000-000000000046}")

    virtual HRESULT QueryInterface(const TGUID& AIID, IInterface** AObjet) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    // Interfaces are never deleted through: their object's owner or last reference frees it.
    ~IInterface() = default;
};

// The polymorphic root of the class hierarchy: an object of any class. Containers that own
// "objects" hold TObject pointers and delete through this destructor.
class TObject
{
public:
    virtual ~TObject() = default;
};

} // namespace orv
