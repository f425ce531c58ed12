/*
 * Connects the engine's printer, PDF and iCalendar targets to the common print options and to the
 * report's timetable. Constructors read the user's settings, and the PDF and calendar destructors
 * write the folder back, so the common options must outlive those two targets. For calendars,
 * CreerExportIcal builds the writer from the timetable options, then Lancer or
 * GenererUnDocumentICAL runs the export. Both hold a TOrdreRangsImpression meanwhile, because the
 * exported ranks only have a meaning in one index of the shared relations cursor.
 */
#include "printing/rapport/CiblesRapportOV.h"

#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/ical/ExportIcalClient.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/AccesRapport.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"

namespace orv {

namespace {

// The relations' cursor walks the order the printed ranks refer to (RangsRelationsImp.h) while
// it lives, then goes back to its article and order.
class TOrdreRangsImpression
{
public:
    explicit TOrdreRangsImpression(TBaseXiOV& ABase) : FRelations(*ABase.XiRelationRessources())
    {
        TGestionCourant_& curseur = *FRelations._Courant();
        // Index and article are noted before the move below, which changes both. The article is
        // kept by number because a rank is only valid within one index.
        FOrdre = curseur.IndexCourant();
        FNumero = curseur.Numero();
        curseur.AccederAuPremier(FRelations.FIndexParGenre1TrisNom1Genre2EtNom2);
    }
    ~TOrdreRangsImpression()
    {
        TGestionCourant_& curseur = *FRelations._Courant();
        // The rank is looked up again in the former index from the article's number. Number 0
        // stands for no current article, and without an index the article is reached by number
        // alone.
        if (FOrdre && FNumero != 0)
            curseur.AccederParRang(FOrdre, FOrdre->RangDuNumero(FNumero));
        else if (FNumero != 0)
            curseur.Acceder(FNumero);
        else if (!FOrdre)
            curseur.EffacerIndexCourant();
    }
    // A copy would move the shared cursor back a second time, at its own destruction.
    TOrdreRangsImpression(const TOrdreRangsImpression&) = delete;
    TOrdreRangsImpression& operator=(const TOrdreRangsImpression&) = delete;

private:
    TXiRelationRessources& FRelations;
    TIndexXi* FOrdre = nullptr;
    uint32_t FNumero = 0;
};

} // namespace

TCibleRapportImprimanteOV::TCibleRapportImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante,
                                                     const TOptionsImpressionCommunOV& AOptionsCommunes)
    : TCibleRapportImprimante(ARapport, AImprimante)
{
    // Copied once, at construction: a later change to the common options does not reach this
    // target, and nothing is written back.
    OptionsImprimante().DeclencherAlerteCible = AOptionsCommunes.DeclencherAlerteImpression;
    OptionsImprimante().LimiteAlerteCible = AOptionsCommunes.LimiteAlerteImpression;
}

TCibleRapportPDFOV::TCibleRapportPDFOV(TRapport& ARapport, const IImprimantes& AImprimantes,
                                       IDialoguesCible& ADialogues, TOptionsImpressionCommunOV& AOptionsCommunes)
    : TCibleRapportPDF(ARapport, AImprimantes, ADialogues), FOptionsCommunes(AOptionsCommunes)
{
    OptionsPDF().Repertoire = FOptionsCommunes.RepertoirePDF;
}

TCibleRapportPDFOV::~TCibleRapportPDFOV()
{
    // The base part is still alive here, so its options can be read. When two targets share the
    // same common options, the last one destroyed decides the folder.
    FOptionsCommunes.RepertoirePDF = OptionsPDF().Repertoire;
}

TCibleRapportICALOV::TCibleRapportICALOV(TRapport& ARapport, IDialoguesCible& ADialogues,
                                         TOptionsImpressionCommunOV& AOptionsCommunes,
                                         const TypeLibellesAffichage& ALibellesUtilisateur)
    : TCibleRapportIcal(ARapport, ADialogues), FOptionsCommunes(AOptionsCommunes),
      FLibellesUtilisateur(ALibellesUtilisateur)
{
    OptionsICAL().Repertoire = FOptionsCommunes.RepertoireICAL;
}

TCibleRapportICALOV::~TCibleRapportICALOV()
{
    // Also runs for the temporary target of a mail, which is why AttacherICAL hands in common
    // options of its own.
    FOptionsCommunes.RepertoireICAL = OptionsICAL().Repertoire;
}

std::vector<uint32_t> TCibleRapportICALOV::GetListeAExporter() const
{
    return DonnerRessourcesGrilles(Rapport()).GetInfosSources()->Items();
}

Possede<TListeExportIcal> TCibleRapportICALOV::CreerListeAExporter()
{
    return FairePossede<TListeExportIcalOV>(GetListeAExporter());
}

Possede<TExportIcal> TCibleRapportICALOV::CreerExportIcal()
{
    const TRapport& rapport = Rapport();
    TOptionsImprimableEmploi& emploi = DonnerOptionsEmploi(rapport);
    // A calendar made for another target (an e-mail's attachment) skips what its grids skip.
    bool ignorerVides = false;
    // The test is on the report's current target type, not on this object. Under any other type, a
    // timetable printed as one line per week follows SeulementTranchesUtiles and the other layouts
    // follow IgnorerGrillesVides, whatever IgnorerCalendrierVide says.
    if (rapport.GetTypeCibleRapport() == TypeCibleRapport::impCibleICAL)
        ignorerVides = emploi.IgnorerCalendrierVide;
    else if (emploi.GrilleAImprimer == TOptionsImprimableEmploi::TypeGrilleImprimer::impUneLigneParSemaine)
        ignorerVides = emploi.RenduGrille.SeulementTranchesUtiles;
    else
        ignorerVides = emploi.IgnorerGrillesVides;
    const bool eleves = DonnerGenreImp(rapport) == TypeGenreRessourceGrilleImp::EleveImp;
    const TOptionsCibleICAL& options = OptionsICAL();
    // The options are read when the writer is made, so folder, file name date and time zone choice
    // must be set before that. The course rendering options are passed by address.
    return FairePossede<TExportIcalClientOV>(DonnerImprimableGrilleOV(rapport).Contexte().Base(),
                                             emploi.GetDomaineActif(), &emploi.RenduCoursOV(), options.Repertoire,
                                             options.AjoutDateNomFichier, options.GestionFuseauHoraire, eleves,
                                             ignorerVides, FLibellesUtilisateur);
}

TypeOptionsFiltreCours TCibleRapportICALOV::GetFiltreCours() const
{
    // Read from the report at each call, so the calendars keep the course filter of the printed
    // timetable.
    return DonnerOptionsEmploi(Rapport()).FiltreCours;
}

bool TCibleRapportICALOV::GenererUnDocumentICAL(const std::vector<uint32_t>& AListe, QStringList& ATabFlux)
{
    // The cast gives null for a writer of another class and also when there is no writer, so both
    // end in the exception. It is thrown before the cursor is touched.
    auto* exportIcal = dynamic_cast<TExportIcalClientOV*>(ExportIcal());
    if (!exportIcal)
        throw EInvalidCast(QStringLiteral("Le calendrier courant n'est pas celui des emplois du temps"));
    // Needs a name: an unnamed temporary would be destroyed at the end of this line, before the
    // export reads the ranks. As a local it lives until the result has been computed.
    const TOrdreRangsImpression ordre(DonnerImprimableGrilleOV(Rapport()).Contexte().Base());
    return exportIcal->GenererFluxICAL(AListe, GetFiltreCours(), ATabFlux);
}

bool TCibleRapportICALOV::Lancer()
{
    // Covers the whole base class run, and the cursor is handled at the exit even if the export
    // throws.
    const TOrdreRangsImpression ordre(DonnerImprimableGrilleOV(Rapport()).Contexte().Base());
    return TCibleRapportIcal::Lancer();
}

} // namespace orv
