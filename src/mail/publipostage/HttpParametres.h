#pragma once
// THttpParametres: the web-publication parameters the mail code reads and writes, over the
// publication table of the base handed in (a tree of named nodes) and, for writing, the
// publication service of its service list: the teachers' password length, the search genre of
// the web space's identifiers, and whether rooms may be booked on invalid public holidays.
// Searches leave the table's current-article cursor where it was.
//
//   THttpParametres p(base);
//   uint32_t n = p.DonnerNumeroGenreRecherche();    // 0 when "Espace" has no such node
//   TStatut s = p.SetLongueurMotDePasseProfesseur(8);   // nothing sent when 8 is stored

#include "domain/publication/TypesHttp.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class THttpParametres
{
public:
    explicit THttpParametres(TBaseXiOV& ABase) : FBase(ABase) {}

    uint32_t GetLongueurMotDePasseProfesseur() const;
    // Success also when the stored value is already ALongueur (then nothing is sent); a failure
    // when the node is missing or the service refuses, with its reason.
    TStatut SetLongueurMotDePasseProfesseur(uint32_t ALongueur);
    bool AutoriserJourFerieInvalide() const;
    uint32_t DonnerNumeroGenreRecherche() const;

    // The ident of a category node (0 when absent): by parent, name and index, or with neither
    // name nor index the node AIdentPere itself.
    uint32_t TrouverNoeudHttp(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
    // The value text of a node of that kind, empty when absent.
    QString LireValeurHttp(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
    // Writes AValeur to the node of that kind. An empty value is refused unless the kind is a
    // string; a node found by name whose value is already AValeur is left (the answer says
    // nothing was written through AEcrit).
    TStatut EcrireValeurHttp(const QString& AValeur, TypeHttpVariable AType, uint32_t AIdentPere, uint32_t AIndice,
                             const QString& ANom, bool* AEcrit = nullptr);

private:
    TBaseXiOV& FBase;
};

} // namespace orv
