#pragma once
// IMondeImpCoursDeRessource: what the print dialog of the courses of a resource asks of the
// program: the list kind of the display, the resources each data choice prints, the state of
// the display (deployment level, column order, period, displayed weeks), the school year, the
// answers both presentations read of the base (made for each report, with the e-mail options
// of its target), the e-mail target when the user may mail, and the services of every list
// print (rights, printers, file dialogs, common options, report stamp, print formats:
// IMondeImpressionRapport). The
// program answers it over the courses-of-a-resource display's world (app/mondes/coursressource);
// tests hand in a small one.
//
//   TFicheImpCoursDeRessource fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "COURSRESSOURCE"}, reglages, nullptr, QStringLiteral("ImpEnseignantCoursDeRess"));
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IPeriodeImpression;
class TCibleRapportMailImprimante;
class TOptionsEmailOV;
class TRapportOldListeOV;
struct TSourceCumul;
struct TSourceImpressionOZM;
struct TypeRessourceImp;
enum class TypeGenreListe : uint8_t;

// How the display of the courses of a resource stands when the dialog opens.
struct TEtatAffichageImpCoursDeRessource
{
    // 0 resource ... 4 lessons.
    uint32_t NiveauDeploiement = 0;
    bool RessourcesAvantMatiere = false;
    TDateTime DateDebut;
    TDateTime DateFin;
    // The user's displayed weeks.
    TypeDomaine Domaine = DomainePlein;
    bool SemainesCalendaires = false;
};

// The answers of one report; they outlive its printable.
class ISourcesImpCoursDeRessource
{
public:
    virtual ~ISourcesImpCoursDeRessource() = default;
    virtual const TSourceCumul& Cumul() = 0;
    virtual const TSourceImpressionOZM& EmploiEnListe() = 0;
};

class IMondeImpCoursDeRessource : public IMondeImpressionRapport
{
public:
    virtual TypeGenreListe GenreListe() const = 0;
    // The resources a data choice prints: the display's own (selection), the extracted ones of
    // the list, all of the kind; in the display's order when AOrdreAffichage.
    virtual std::vector<uint32_t> Ressources(TypeChoixDonneesImp AChoix, bool AOrdreAffichage) = 0;
    // What each data choice holds, by sub-kind for promotions (diplomas, TD parts, options) and
    // groupings (groupings, diplomas, TD parts, options); by default the number of its resources.
    virtual TypeDecompteDonneesImp Decompte()
    {
        TypeDecompteDonneesImp d;
        for (const TypeChoixDonneesImp c :
             {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(Ressources(c, false).size()));
        return d;
    }
    virtual TEtatAffichageImpCoursDeRessource EtatAffichage() = 0;
    virtual TAnneeCalendrier Annee() = 0;
    // AOptionsEmail: the e-mail target's options, null without target.
    virtual Possede<ISourcesImpCoursDeRessource> CreerSources(const TOptionsEmailOV* AOptionsEmail) = 0;
    // The e-mail target over the report; null when the user cannot mail.
    virtual Possede<TCibleRapportMailImprimante> CreerCibleEmail(TRapportOldListeOV& ARapport) = 0;
    // The e-mail dialog over the target's options before a mailing (for promotions with the
    // printed-text option and the choice of teachers); true on OK.
    virtual bool DialogueEmail(TOptionsEmailOV& AOptions, bool APourPromotion) = 0;
    // The name of a resource's document (its PDF, its mail's attachment).
    virtual QString NomDocument(const TypeRessourceImp& ARessource) = 0;
    // The base uses sites: the courses' site may be printed.
    virtual bool AvecSitesActifs() const { return false; }
    // The period frame's calendars and weeks.
    virtual IPeriodeImpression& Periode() = 0;
    // The display of the courses of a resource built and shown again after a cumulated print.
    virtual void ActualiserAffichage() = 0;
};

} // namespace orv
