/*
 * Prints absence statements: for each student a list of absences and, by option, a second list
 * with the detail by subject. Init stores the students, time slot and weeks, and DebuterImpression
 * turns them into lists, so it must run after Init. The heading and line methods then work on the
 * current list, whose own position is the shared state: ImprimerLignes moves it forward, and the
 * heading reads it to tell a new statement from a continued one.
 */
#include "screens/impression/absences/ImprimableAbsenceReleve.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ListesReleveAbsence.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"

#include <utility>

namespace orv {

namespace {

const QString KCoupureReleve = QStringLiteral(".");
constexpr TColor KFondTitreReleve = 0x00C0C0C0;

} // namespace

// The contents are held by reference and passed on to each list, so they must outlive this object.
TImprimableAbsenceReleve::TImprimableAbsenceReleve(TRapport& ARapport, const IContenuRelevesAbsences& AContenu)
    : TImprimableListeDe(ARapport), FContenu(AContenu)
{
}

TImprimableAbsenceReleve::~TImprimableAbsenceReleve() = default;

void TImprimableAbsenceReleve::Init(std::vector<uint32_t> AListeRessources, int32_t APlaceDebut,
                                    const TypeDomaine& ADomaine, int32_t APlaceFin)
{
    FListeEleves = std::move(AListeRessources);
    TOptionsAbsenceReleve& o = GetOptionsRecap();
    o.FPlaceDebut = APlaceDebut;
    o.FPlaceFin = APlaceFin;
    o.FDomaine = ADomaine;
}

uint32_t TImprimableAbsenceReleve::RessourceDePage(int32_t ANumero) const
{
    // The cast is unchecked and relies on DebuterImpression putting nothing but TListeReleve kinds
    // into the sources. A page without a list gives 0.
    const auto* liste = static_cast<const TListeReleve*>(Sources().PremiereListePageNumero(ANumero));
    return liste ? liste->NumeroEtudiant() : 0;
}

void TImprimableAbsenceReleve::DebuterImpression()
{
    // Emptied first, otherwise a second printing would add the statements again after the old
    // ones.
    Sources().Vider();
    const TOptionsAbsenceReleve& o = GetOptionsRecap();
    for (uint32_t eleve : FListeEleves) {
        // Each statement on a new page; the detail follows it in the same block.
        auto absences = FairePossede<TListeReleveAbsence>(eleve, o, FContenu);
        // Set before the list is handed over, since the pointer is empty after the move.
        absences->PositionnementBloc = impActionSautPageForcer;
        Sources().AjouterListe(std::move(absences), true);
        if (o.FAvecDetailMatiere) {
            auto matieres = FairePossede<TListeDetailMatiere>(eleve, o, FContenu);
            matieres->PositionnementBloc = 0;
            Sources().AjouterListe(std::move(matieres), true);
        }
    }
    // Comes last so that the base class starts on filled sources.
    TImprimableListe::DebuterImpression();
}

void TImprimableAbsenceReleve::DefinirColonnesListe(TBlocImpression& ABloc)
{
    TListeReleve* liste = ListeCourante();
    if (!liste)
        return;
    const TOptionsImprimableListe& o = OptionsListe();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    AffecterPoliceParDefaut(ABloc);
    // Columns are sized with the default font, which is why it is put on the canvas first; both
    // text margins are counted in.
    liste->InitialiserColonnes(canvas, o.MargesTexte.GaucheEnPixels() + o.MargesTexte.DroiteEnPixels());
}

// Serves to measure and to print, so the reserved height cannot drift from what is drawn. The row
// moves forward in both cases: by 1, 2, 1 and 2 when a statement with lines opens a page, by 1 and
// 2 when it continues. Any row added here must move outside the AImprimer tests.
int32_t TImprimableAbsenceReleve::ImprimerTitre(TBlocImpression& ABloc, bool AImprimer, bool AEstNouvellePage)
{
    TListeReleve* liste = ListeCourante();
    if (!liste)
        return 0;
    const int32_t numLigne = ABloc.NumLigneRef();
    const int32_t posLigne = ABloc.PosLigneRef();
    TCanevasImp& canvas = *ABloc.Canvas();
    PoliceLigne(ABloc);
    canvas.Police.Style = fsBold;

    // True once the list has begun on an earlier page; the title then gets the word for a
    // continuation.
    const bool suite = liste->ParcoursEnCours();
    // The student's line opens the statement, not the pages it continues on.
    if (AEstNouvellePage && !suite) {
        if (AImprimer)
            EcrireTexteAvecMarges(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1),
                                  FContenu.LigneEleve(liste->NumeroEtudiant()), taLeftJustify, taCenter, true,
                                  KCoupureReleve);
        ABloc.AvancerLigneRef(1, true);
        ABloc.AvancerLigneRef(2, true);
    }

    canvas.Police.Style = fsBold | fsItalic;
    // A list without lines has its own title and no column headings.
    const bool avecLignes = liste->NombreLignes() > 0;
    if (AImprimer) {
        QString titre = liste->StrTitre(avecLignes);
        if (suite)
            titre += QStringLiteral(" ") + TxtOuDefaut(u"SupImpressionSuite", QStringLiteral("Suite"));
        EcrireTexteAvecMarges(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1), titre, taLeftJustify, taCenter, true,
                              KCoupureReleve);
    }
    ABloc.AvancerLigneRef(1, true);

    if (avecLignes) {
        canvas.Police.Style = fsBold;
        if (AImprimer) {
            const QStringList titres = liste->TitresColonnes();
            // Bounded by both counts, so a column without a title is skipped.
            for (int32_t k = 0; k < liste->Colonnes().GetNbColonnes() && k < titres.size(); ++k)
                EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, k, ABloc.NumLigneRef(), 2), titres[k],
                                   KFondTitreReleve, true);
        }
        ABloc.AvancerLigneRef(2, true);
    }

    const int32_t hauteur = ABloc.PosLigneRef() - posLigne;
    // A measure puts the row and position back, leaving the block where printing will start.
    if (!AImprimer) {
        ABloc.SetNumLigneRef(numLigne);
        ABloc.SetPosLigneRef(posLigne);
    }
    return hauteur;
}

void TImprimableAbsenceReleve::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    ImprimerTitre(ABloc, true, AEstNouvellePage);
}

int32_t TImprimableAbsenceReleve::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    TFontSauvegarde sauvegarde(ABloc.Canvas()->Police);
    const int32_t hauteurCellule = ABloc.HauteurCellule();
    const int32_t hauteur = ImprimerTitre(ABloc, false, AEstNouvellePage);
    // The measure sets the line font on the way, so the font and the cell height are saved around
    // it.
    ABloc.SetHauteurCellule(hauteurCellule);
    return hauteur;
}

void TImprimableAbsenceReleve::ImprimerLigne(TBlocImpression& ABloc, const TListeReleve& AListe, int32_t ARang) const
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const QStringList& textes = AListe.Ligne(ARang);
    const int32_t ligne = ABloc.NumLigneRef();
    for (int32_t k = 0; k < AListe.Colonnes().GetNbColonnes(); ++k) {
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, k, ligne, 1);
        if (k < textes.size())
            EcrireTexteAvecMarges(canvas, cellule, textes[k], AListe.AlignementColonne(k), taCenter, true, KCoupureReleve);
        // The frame is drawn even when the line has fewer texts than columns, which keeps the
        // table closed.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableAbsenceReleve::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeReleve* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    PoliceLigne(ABloc);
    // Stops when the list is done or the page is full. The position stays in the list, so the next
    // page resumes at the first line not yet printed.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        // A list without lines prints nothing, but it is still moved forward so that the loop can
        // end.
        if (liste->NombreLignes() > 0)
            ImprimerLigne(ABloc, *liste, liste->IndiceParcoursVertical);
        liste->Avancer();
    }
    return true;
}

} // namespace orv
