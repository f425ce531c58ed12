#pragma once
// The declared operations of IServiceTests, in slot order, for its automatic proxy; and the
// proxy itself, made from them, with the repaired courses travelling as article numbers of the
// base's courses table. The verification travels as VerifierBaseADistance: no waiting box
// crosses (a remote run shows none), the refusal comes back as its text; the calling side's
// VerifierBase answers it in the usual result.
//
//   IPtr<TProxyAutoServiceInvocable> p = CreerProxyServiceTests(base);
//
// Threads: built where the base opens (user-interface thread).

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXiOV;
class TOperationsService;
class TProxyAutoServiceInvocable;

const TOperationsService& OperationsServiceTests();
// ABase: none leaves the course numbers unbound.
IPtr<TProxyAutoServiceInvocable> CreerProxyServiceTests(TBaseXiOV* ABase);

} // namespace orv
