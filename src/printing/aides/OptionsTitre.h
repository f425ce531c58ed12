#pragma once
// The title printed above a timetable grid or a planning: a text the user edits in the print
// dialog, holding tags (BalisesImpression.h) such as the teacher's name or the printed period.
// The options decide which tags the display being printed offers for the kind of resource
// printed, propose a default title, tell the dialog which period tags are present, and replace
// the tags by their values for each printed resource and period; a tag the title holds but the
// display does not offer stays as written. They also keep the choices of the ruler (the band
// of dates or weeks printed beside the title).
//
//   TOptionsTitre titre;
//   titre.LireProps(arbre);
//   titre.Init(TypeGenreRessourceGrille::RG_Professeur, QStringLiteral("GRILLEOZMNG"));
//   titre.RemplacerBalises(base, durand, semaines, 0, 0, 4, TypeLongueurLibelle::tiLibelleLong, false, false);
//   // "M. DURAND - du 07 septembre 2026 au 11 septembre 2026"
//
// What a printout says about courses and resources:
// `printing/aides` stands above the grid model and reads the open base. The print tags
// (`TImpBalise`, `TImpBaliseListe`) have three texts each, most from the translation dictionary (a
// key the dictionary lacks gives no tag at all, never "<<>>"). `TOptionsTitre` offers the tags of
// the display and kind of resource printed, proposes a default title (the general planning's leaves
// out the day tag it does not offer, so that no tag is printed as written) and replaces the tags
// for each resource and period: dates through the domain formatter with the French settings, days
// and months by name. `TRenduCoursOV` (a `TRenduCours`) keeps which informations of a course are
// printed and their order; `TImpChoixRendu` turns each choice into the display elements of the
// display queries. The resources of a grid (`RessourcesGrille.h`) follow the course filter of the
// grid options over the business floor's walks (a group's members, sub-groups included and each
// expanded once, through `TRelationRessources::ParcourirMembresEtSousGroupesDuGroupe`); every walk
// saves and restores the cursors it moves, and the relation cursor also gets its order back, since
// the callers' ranks refer to it (a plain restore forgets the order). Lists of resource numbers are
// `std::vector<uint32_t>`, owned by the caller. Tests run on `business/testing`'s small hand-built
// base with the translations they need loaded.

#include "printing/aides/BalisesImpression.h"
#include "printing/grille/SourcesGrilles.h"
#include "rules/selection/EquipePedagogique.h"
#include "domain/enums/GenreElementGrille.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TProprietes;
struct TypeEnsembleJoursOV;


class TOptionsTitre
{
public:
    TOptionsTitre() = default;
    TOptionsTitre(const TOptionsTitre&) = delete;
    TOptionsTitre& operator=(const TOptionsTitre&) = delete;

    QString TexteTitre;
    TImpBaliseListe BalisesTitre;
    bool AvecReglette = false;
    bool AvecDateSurReglette = true;
    bool AvecSemaineSurReglette = false;
    // The ruler is available for this printout.
    bool AvecRegletteActif = true;
    // The week, period and day tags are replaced by their value (false: by an empty text).
    bool AvecSemaineDansTitreActif = true;
    bool AvecPeriodeDansTitreActif = true;
    bool AvecJourDansTitreActif = true;
    TypeGenreRessourceGrille GenreRessource = TypeGenreRessourceGrille::RG_Aucun;
    QString AffichageCourant;
    TypeGenreBalise GenrePrincipalBalise = TypeGenreBalise::GenreProfesseurImp;
    // A name has been put in the title.
    bool AvecNomDansTitre = false;
    // The title came from saved settings.
    bool AvecTexteTitreInitialise = false;

    // The title holds the date, week, period or day tag (as of the last Analyse).
    bool AvecDateDansTitre() const { return FAvecDateDansTitre; }
    bool AvecSemaineDansTitre() const { return FAvecSemaineDansTitre; }
    bool AvecPeriodeDansTitre() const { return FAvecPeriodeDansTitre; }
    bool AvecJourDansTitre() const { return FAvecJourDansTitre; }
    bool AvecRegletteActifEtChoisi() const { return AvecReglette && AvecRegletteActif; }

    void LireProps(const TProprietes& AProps);
    void EcrireProps(TProprietes& AProps) const;

    // The kind of resource and the display printed: adds the tags they offer, gives the default
    // title when none was read. Once per object.
    void Init(TypeGenreRessourceGrille AGenre, const QString& AIDAffichageCourant);
    void Analyse();

    // The title of one printed resource of ABase over the weeks (or, without weeks, the month of a month
    // layout), from day AJourDeb to AJourFin (positions among the grid's working days).
    QString RemplacerBalises(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaineRessource, uint8_t AMoisGrille,
                             int32_t AJourDeb, int32_t AJourFin, TypeLongueurLibelle ALongueur,
                             bool AAvecLimiteDomaineDiscontinu, bool AAvecSemainesCalendaires);
    // The title of a planning of the days of the set: the day tag names them.
    QString RemplacerBalisesPlanningAvecJours(TBaseXiOV& ABase, const TypeDomaine& ADomaineRessource, const TypeEnsembleJoursOV& AListeJours,
                                              TypeLongueurLibelle ALongueur, bool AAvecLimiteDomaineDiscontinu,
                                              bool AAvecSemainesCalendaires);

private:
    void AjouterBalisesRessource(TypeGenreBalise AGenre);
    void AjouterBalisesDomaine();
    QString TitreParDefaut() const;
    QString ValeurBaliseRessource(TBaseXiOV& ABase, const TImpBalise& ABalise, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                  int32_t AJourDeb, int32_t AJourFin);
    QString ValeurBaliseDomaine(TBaseXiOV& ABase, TypeImpBalise AType, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                uint8_t AMoisGrille, int32_t AJourDeb, int32_t AJourFin, TypeLongueurLibelle ALongueur,
                                bool AAvecSemainesCalendaires) const;
    QString DatesDesSemaines(TBaseXiOV& ABase, const TypeDomaine& ADomaine, int32_t AJourDeb, int32_t AJourFin,
                             TypeLongueurLibelle ALongueur) const;

    bool FAvecDateDansTitre = false;
    bool FAvecSemaineDansTitre = false;
    bool FAvecPeriodeDansTitre = false;
    bool FAvecJourDansTitre = false;
};

} // namespace orv
