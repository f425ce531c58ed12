#pragma once
// The small routines that every screen dealing with cursus shares: the display texts of a cursus
// (TStrCursus), a few lookups, the list of cursus the user may see, the duplication of the
// selected cursus and the column titles of the cursus display.
//
// The cursus service itself is DonnerServiceCursus (data/acces/ServicesCursus.h) over the
// base's list of services. The routines read the open base and the connected user's settings handed in a TContexteCursus, so that
// a test builds its own base and settings:
//
//   TContexteCursus c{base, parametres, [&](uint32_t n) { return visibilite.EstVisibleSelonFiltrage(n); }};
//   TStrCursus(c).StrNomCursusSelonConfig(licence, TypeGenreAffichage::GA_Liste);   // "L1 - Licence 1"
//   ListerCursusSelonFiltre(c, 0);                                                   // the extracted ones
//
// Threads: the user-interface thread only.

#include "timetable/visu/ParametresAffichage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

struct TContexteCursus
{
    TBaseXiOV& Base;
    IParametresUtilisateurClient& Parametres;
    // Whether the cursus passes the user's visibility filter; empty: every cursus passes. It is
    // asked only while data filtering is on.
    std::function<bool(uint32_t)> CursusPasseLeFiltre;
};

// Whether the visibility filter lets the cursus through: data filtering off, or the cursus passes.
bool CursusEstVisibleSelonFiltrage(const TContexteCursus& AContexte, uint32_t ANumeroCursus);

class TStrCursus
{
public:
    explicit TStrCursus(const TContexteCursus& AContexte) : C(AContexte) {}

    // The name as the user's labels of (cursus, genre) compose it, parts joined by " - ".
    QString StrNomCursusSelonConfig(uint32_t ANumeroCursus, TypeGenreAffichage AGenreAffichage) const;
    // The names of all these cursus (each composed as above), in the user's sort of (cursus, genre).
    QString StrNomTableauCursusSelonConfig(const std::vector<uint32_t>& ANumerosCursus,
                                           TypeGenreAffichage AGenreAffichage) const;
    // The cursus the module is in, each once, named as in the lists; empty for no module.
    QString StrCursusUtilisantLeModule(uint32_t ANumeroModule) const;
    // The promotions (classes, parts, options) that follow the cursus; empty for no cursus.
    QString StrPromotionsUtilisantLeCursus(uint32_t ANumeroCursus) const;
    // The same promotions one text each, in the same order (a printout's one line a promotion).
    QStringList ListePromotionsUtilisantLeCursus(uint32_t ANumeroCursus) const;
    // The name of the user group of the cursus's owner; empty without cursus, owner or group.
    QString StrProfilUtilisateurDeCursusNumero(uint32_t ANumero) const;

private:
    const TContexteCursus& C;
};

// At least one resource follows the cursus.
bool CursusUtiliseParUneRessource(TBaseXiOV& ABase, uint32_t ANumeroCursus);
// The cursus of that label and code (the table's comparison of that index); 0 when none.
uint32_t NumeroCursusDeLibelleEtCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode);
// The title of a column of the cursus display: "Matiere", "Module", "Nature", "ECTS", or the
// ident of a course typology (its name); empty for any other name.
QString TitreColonneAffichageCursus(TBaseXiOV& ABase, const QString& ANomColonne);
// The cursus the user may see, ascending: 0 the extracted ones, 1 the others, 2 all.
std::vector<uint32_t> ListerCursusSelonFiltre(const TContexteCursus& AContexte, int32_t AFiltre);

// What the duplication of the selected cursus asks of the screens.
struct TEcransDuplicationCursus
{
    // The selection of the cursus list.
    std::function<std::vector<uint32_t>()> CursusSelectionnes;
    // The alert of a failed duplication (title only).
    std::function<void(const QString& ATitre)> Alerte;
    // When the cursus list is on show: update the lines of these cursus and select exactly them.
    std::function<void(const std::vector<uint32_t>& ACursus)> MontrerCursusCrees;
};

// Duplicates the selected cursus through the cursus service of the base. A result that reports
// failed cursus (or a call that raises) shows the alert; the cursus created are extracted and
// shown in every case. Answers the cursus created.
std::vector<uint32_t> DupliquerCursusSelectionnes(const TContexteCursus& AContexte,
                                                  const TEcransDuplicationCursus& AEcrans);

} // namespace orv
