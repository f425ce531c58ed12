#pragma once
// The parameter file of one published resource and period: the report, grid and picture
// options the timetable was printed with, a few parameters of the base, and the pictures with
// their footnotes. The page producer lists its pictures, the regeneration reads its options
// back, and deleting a publication deletes the pictures it lists (ImagesFichierParametre.h).
//
//   TOutilsHTMLEmploi::EcrireFichierParametre(parametres, base, grilles)  -> the file's bytes
//   if (TStatut s = TOutilsHTMLEmploi::LireFichierParametre(parametres, octets); !s) ... // not XML

#include "values/temps/Domaine.h"

#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TListeGrillesPubliees;
class TOptionsCibleImage;
class TOptionsImprimableGrille;
class TOptionsRapport;
class TProprietes;

// The options written and read; the record does not own them.
struct TypeParametresEmploi
{
    TOptionsRapport* OptionsRapport = nullptr;
    TOptionsImprimableGrille* OptionsGrille = nullptr;
    TOptionsCibleImage* OptionsImage = nullptr;
    TypeDomaine DomaineRessource; // weeks to publish, not stored
    TypeDomaineMensuel MoisRessource; // months to publish, not stored
};

// What the file records of the base.
struct TypeParametresBasePublication
{
    // The working days of the base's week, numbers 1 to 7.
    std::vector<uint8_t> JoursOuvres;
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParHeure = 0;
    // The program's version, four numbers separated by ".".
    QString Version;
};

class TOutilsHTMLEmploi
{
public:
    static QByteArray EcrireFichierParametre(const TypeParametresEmploi& AParametres,
                                             const TypeParametresBasePublication& ABase,
                                             const TListeGrillesPubliees& AGrilles);
    // Loads the three option objects; fails, with the parser's reason, when the text is not XML
    // or has no "ParametrePublication".
    static TStatut LireFichierParametre(TypeParametresEmploi& AParametres, const QByteArray& AFichier);
    // Completes the trees of a file written by an older version.
    static void MigrerProprietesPublication(TProprietes& ARapport, TProprietes& AGrille, TProprietes& AImage,
                                            const TProprietes* AImprimable);
};

} // namespace orv
