#pragma once
// The sending of the e-mail window that makes one mail per course or per booking request: one
// batch, filled mail after mail by the caller (who may stop, the user having refused one), sent
// only when it holds a mail, under the progress box; its result told once with the counts of the
// recipients given, an error as an alert, and, when nobody could be written to, the notice that
// nobody has an address.
//
//   EnvoyerLotCourriersEmail(monde, [&](TEnvoiCourriersImagesHtml& lot, int& ajoutes) { ...; return true; },
//                            &professeurs, &eleves);
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

class IMondeEmail;
class TEnvoiCourriersImagesHtml;
class TListeDestinataires;

// ARemplir adds the mails, counts them in its second argument and answers false when the user
// stopped; that answer is returned.
bool EnvoyerLotCourriersEmail(IMondeEmail& AMonde,
                              const std::function<bool(TEnvoiCourriersImagesHtml&, int&)>& ARemplir,
                              const TListeDestinataires* AResultatPremier, const TListeDestinataires* AResultatEleves);

} // namespace orv
