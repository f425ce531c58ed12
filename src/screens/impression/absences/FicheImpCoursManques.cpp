/*
 * Builds the print dialog of the missed courses around one display table, taken from the world at
 * construction and kept for the dialog's whole life. The table's first cumulation level gives the
 * word used in the caption and in the page box, and later tells PreparerLignes which rows start a
 * list before they go to the printable. The page box mirrors one report option: ReglagesLus fills
 * it from AutoriserSautPageAnticipe, and a click writes it back there.
 */
#include "screens/impression/absences/FicheImpCoursManques.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ImprimableCoursManques.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"

#include <utility>
#include <vector>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

// The first level's word and the box's pattern.
struct TNiveauCoursManques
{
    QString Mot;
    // The article belongs to the pattern because it follows the gender of the word: "Une matière"
    // but "Un type". Mot takes the place of %s.
    QString Modele;
};

// A null table, a table without cumulation and a first column outside the four named cases all end
// in the étudiant default, so callers need not test the table first.
TNiveauCoursManques NiveauCoursManques(const TAffichageListeCoursManques* ATable)
{
    const C premier = ATable && !ATable->ColonnesCumul().empty() ? ATable->ColonnesCumul().front()
                                                                 : C::ColCoursManquesEtudiant;
    switch (premier) {
    case C::ColCoursManquesMatiere: return {QStringLiteral("matière"), QStringLiteral("Une %s par page")};
    case C::ColCoursManquesType: return {QStringLiteral("type"), QStringLiteral("Un %s par page")};
    case C::ColCoursManquesEnseignant: return {QStringLiteral("enseignant"), QStringLiteral("Un %s par page")};
    case C::ColCoursManquesPromotion: return {QStringLiteral("promotion"), QStringLiteral("Une %s par page")};
    default: return {QStringLiteral("étudiant"), QStringLiteral("Un %s par page")};
    }
}

} // namespace

TFicheImpCoursManques::TFicheImpCoursManques(IMondeImpCoursManques& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpCoursManques"), 450, 5}, AProprietaire),
      FTable(AMonde.CreerTable())
{
    // Signalling does not stop the construction: the caption and the controls are still made, even
    // without a table.
    if (!FTable.Table || FTable.Table->NombreArticlesVisibles() == 0)
        SignalerAucuneDonnee();
    SetCaption(LoadResString(EcrImpCoursManques_RS_TitreFenetre) + QLatin1Char(' ') + NiveauCoursManques(Table()).Mot);
    Construire();
}

TFicheImpCoursManques::~TFicheImpCoursManques() = default;

void TFicheImpCoursManques::Construire()
{
    // The display's rows are printed whatever a data choice would say.
    QRVCLImprimante1->SetAvecChoixDonnees(false);

    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                       QRect(0, 0, Largeur - 30, 44));
    const TNiveauCoursManques niveau = NiveauCoursManques(Table());
    // With matière as first level, "Une %s par page" becomes "Une matière par page".
    CBListeParPage = CaseOption(GBContenu, "CBListeParPage", QString(niveau.Modele).replace(QStringLiteral("%s"), niveau.Mot),
                                QRect(10, 18, 300, 18), [this] { CBListeParPageClick(); });

    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TImprimableCoursManques& TFicheImpCoursManques::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableCoursManques>();
}

QString TFicheImpCoursManques::TitrePage() const
{
    return LoadResString(EcrImpCoursManques_RS_TitrePage);
}

// Needs an existing report, since RapportListe() is dereferenced without a test, unlike in the
// click handler.
void TFicheImpCoursManques::ReglagesLus()
{
    MontrerOptions([this] {
        CBListeParPage->InitialiserChecked(RapportListe()->GetOptionsImprimable().AutoriserSautPageAnticipe);
    });
}

void TFicheImpCoursManques::CBListeParPageClick()
{
    // Before there is a report, a click has nowhere to be stored and changes only the box.
    if (RapportListe())
        RapportListe()->GetOptionsImprimable().AutoriserSautPageAnticipe = CBListeParPage->Checked();
}

bool TFicheImpCoursManques::PreparerLignes()
{
    if (!FTable.Table)
        return false;
    // The rows of the first level, in rank order.
    TAffichageListeCoursManques& table = *FTable.Table;
    // Ranks count from 1. With levels matière then étudiant and rows Maths, student, student,
    // Physique, student, this ends as {1, 4}.
    std::vector<uint32_t> premiers;
    if (!table.ColonnesCumul().empty()) {
        const C premier = table.ColonnesCumul().front();
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeCoursManques ligne;
            // A rank whose element cannot be read is skipped, and so is a row of a deeper level.
            if (table.GetElementDeRang(rang, false, ligne) && ligne.NiveauCumul == premier)
                premiers.push_back(rang);
        }
    }
    // Without cumulation the list of ranks is empty, yet the table is still handed over and the
    // print goes ahead.
    Imprimable()->Init(std::move(premiers), table, FTable.DateDebut, FTable.DateFin);
    return true;
}

} // namespace orv
