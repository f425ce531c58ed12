#pragma once
// The wishes ("Voeu") and unavailabilities ("Indispo") of a course or a resource in an XML test
// base, children of the owner's element: one entry per pattern of days and places on one set of
// weeks, a whole day marked as such. The base's availability articles (runs of places of the
// week on some weeks) become entries by `GrouperDisponibilites`, days with the same places and
// weeks sharing one entry; entries become articles again by `PlagesDisponibilites`, one per
// maximal run of places, a run reaching the end of a day going on into the next.
//
//   <Indispo jour="0..1"/>                                  two whole days, whole year
//   <Voeu jour="2" places="0..3" domaine="[1..26]"/>

#include "selftest/basexml/Conteneur.h"
#include "values/temps/Domaine.h"

#include <QStringList>

#include <vector>

namespace orv {

struct TypeRessourceDispo
{
    // Days of the week and places of the day, from 0.
    EnsembleCardinal Jour;
    EnsembleCardinal Places;
    bool JourEntier = false;
    QString GenreDisponibilite;
    TypeDomaine DomaineDisponibilite = DomainePlein;
};
// One list per kind of availability, in the order of FTypesDispo.
using TypeRessourcesDispo = std::vector<std::vector<TypeRessourceDispo>>;

// One availability article: places of the week from PlaceDebut to PlaceFin on some weeks.
struct TypePlageDispo
{
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    TypeDomaine Semaines = DomainePlein;
};

class TConteneurDispo : public TConteneur
{
public:
    TConteneurDispo(uint32_t ANumabs, TCorrespondance* ACorrespondant);

    // Writes or reads the entries as children of the owner's element ANode.
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    // Every own entry needs one of the same kind, days and places in the counterpart (weeks
    // are not compared); a kind of which the counterpart has none is passed over.
    bool CompareInfo(const TConteneur& AConteneur) override;

    // The entries of kind position AGenre made from that kind's articles.
    void GrouperDisponibilites(size_t AGenre, const std::vector<TypePlageDispo>& APlages);
    // The articles of kind position AGenre.
    std::vector<TypePlageDispo> PlagesDisponibilites(size_t AGenre) const;

    TypeRessourcesDispo FDispo;
    QString FPGenre;
    uint32_t FPlacesJour = 0;
    uint32_t FJourSemaine = 7;
    QStringList FTypesDispo;
    // The weeks of the school year: week sets are compared on them, and an entry on all of
    // them writes no "domaine".
    TypeDomaine FDomaineAnnee = DomainePlein;

private:
    bool MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) const;
};

} // namespace orv
