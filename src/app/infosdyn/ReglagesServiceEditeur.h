#pragma once
// How the program reaches the maker's information service (news and update address): the
// service's address, the XML namespace of its port type and the token that identifies the program
// to it are settings, empty by default; with no address nothing is ever sent. The limits of one
// call sit beside them.
//
//   TReglagesServiceEditeur r = LireReglagesServiceEditeur();   // from the session settings
//   if (r.Adresse.isEmpty()) ...                               // no service: no request

#include <QString>

#include <cstdint>

namespace orv {

struct TReglagesServiceEditeur
{
    QString Adresse;
    QString EspaceDeNoms;
    QString CleMagique;
    // One call gives up after this long without an answer.
    int32_t DelaiMs = 30000;
    // An answer larger than this is refused (the news are a few pages of HTML).
    int64_t TailleMaxReponse = 4 * 1024 * 1024;
};

// The session values "ServiceEditeurAdresse", "ServiceEditeurEspaceDeNoms",
// "ServiceEditeurCleMagique".
TReglagesServiceEditeur LireReglagesServiceEditeur();

} // namespace orv
