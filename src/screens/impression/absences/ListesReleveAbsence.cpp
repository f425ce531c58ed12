/*
 * Builds the two tables of a student's absence statement, from their rows to their column widths.
 * Each constructor reads its rows from the content once, turns them into lists of cell texts and
 * hands them to SetLignes, which also sets the length of the walk. The common base then decides
 * when the walk ends, which lists share a document and how wide columns are fitted to the page.
 * The derived classes supply titles, alignments and widths; their InitialiserColonnes needs a
 * canvas, because the hours columns are measured from their titles.
 */
#include "screens/impression/absences/ListesReleveAbsence.h"

#include "platform/rtl/Format.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"

#include <utility>

namespace orv {

namespace {

// Width of the texts "hours" columns: the widest title in bold with a blank on each side, and
// the text margins.
int32_t LargeurColonneHeures(TCanevasImp& ACanvas, const QString& ATitre, int32_t AMargesTexte)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    // Set before TextWidth, which measures with the font as it stands.
    ACanvas.Police.Style = fsBold;
    return ACanvas.TextWidth(QStringLiteral(" ") + ATitre + QStringLiteral(" ")) + AMargesTexte;
}

} // namespace

TListeReleve::TListeReleve(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions,
                           const IContenuRelevesAbsences& AContenu)
    : FNumeroEtudiant(ANumeroEleve), FOptions(AOptions), FContenu(AContenu)
{
}

void TListeReleve::SetLignes(std::vector<QStringList> ALignes)
{
    FLignes = std::move(ALignes);
    // Has to follow the move: NombreLignes() counts FLignes, so the other order would keep the
    // former count.
    NombreElementsVertical = NombreLignes();
}

void TListeReleve::PoserColonnes(int32_t APremiere, int32_t ALargeurPremiereMM, std::initializer_list<int32_t> ALargeurs)
{
    TColonnesImprimableListe& c = Colonnes();
    // Emptied first, so that laying the columns a second time does not add them to those already
    // there.
    c.SupprimerColonnes();
    c.AjouterColonneMM(APremiere, ALargeurPremiereMM, impLargeurAdaptative);
    int32_t identifiant = APremiere;
    // Identifiers follow on from APremiere: the absences start at 0 with three widths and get 0 to
    // 3, the subjects start at 4 with two widths and get 4 to 6, so the two lists never share one.
    for (const int32_t largeur : ALargeurs)
        c.AjouterColonne(++identifiant, largeur, 0);
    // Adapted only when too wide; a layout that already fits keeps its widths.
    if (c.LargeurDesColonnes() > c.LargeurVisible())
        c.AdapterColonnesSurLargeur();
}

TAlignment TListeReleve::AlignementColonne(int32_t ANumColonne) const
{
    // FAlignements counts from 0 in both lists, whatever identifier their first column has; a
    // number outside it, negative included, gives left alignment instead of a read out of range.
    return ANumColonne >= 0 && size_t(ANumColonne) < FAlignements.size() ? FAlignements[size_t(ANumColonne)]
                                                                           : taLeftJustify;
}

bool TListeReleve::EstEpuiseVertical() const
{
    // A list without rows is walked once for its title, unless empty statements are skipped.
    if (NombreLignes() > 0 || FOptions.FIgnorerReleveVide)
        return IndiceParcoursVertical >= NombreLignes();
    // Without rows, index 0 is still to be walked and index 1 ends the list; when empty statements
    // are skipped, the test above is already true at 0 >= 0.
    return IndiceParcoursVertical >= 1;
}

bool TListeReleve::ListeDeDocumentIdentique(const TListe& AListe) const
{
    // The cast is to the common base, so the absences and the subject detail of one student match
    // each other; a list of another kind gives null and so false.
    const auto* autre = dynamic_cast<const TListeReleve*>(&AListe);
    return autre && autre->FNumeroEtudiant == FNumeroEtudiant;
}

QString TListeReleve::GetNomDocument() const
{
    return FContenu.NomDocumentEleve(FNumeroEtudiant);
}

TListeReleveAbsence::TListeReleveAbsence(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions,
                                         const IContenuRelevesAbsences& AContenu)
    : TListeReleve(ANumeroEleve, AOptions, AContenu)
{
    std::vector<QStringList> lignes;
    // The cells are pushed in the order of TitresColonnes and FAlignements; a column added or
    // moved in one must be changed in the other two and in the widths of InitialiserColonnes.
    for (const TLigneReleveAbsence& a : AContenu.AbsencesEleve(ANumeroEleve, AOptions.FDomaine, AOptions.FPlaceDebut,
                                                                AOptions.FPlaceFin, AOptions.FiltreJustification()))
        lignes.push_back({a.DateEtHeure, a.HCours, a.HOblig, a.Justifiee});
    SetLignes(std::move(lignes));
    FAlignements = {taLeftJustify, taRightJustify, taRightJustify, taRightJustify};
}

QString TListeReleveAbsence::StrTitre(bool AAvecLignes) const
{
    if (!AAvecLignes)
        return LoadResString(SupImprimableAbsenceReleve_RS_AucuneAbsence);
    const TDateTime premiere = FContenu.PremiereDate();
    // Turns a place of the week into its day for the options, which do not know the content; it
    // captures this and is used only during this call.
    const auto jour = [this](uint32_t APlace) { return FContenu.JourDeLaPlace(APlace); };
    return Format(LoadResString(SupImprimableAbsenceReleve_RS_TitreAbsence),
                  {FOptions.GetStrDateDebut(premiere, jour), FOptions.GetStrDateFin(premiere, jour)});
}

QStringList TListeReleveAbsence::TitresColonnes() const
{
    return {LoadResString(SupImprimableAbsenceReleve_RS_ColDateHeure),
            LoadResString(SupImprimableAbsenceReleve_RS_ColTousLesCours),
            LoadResString(SupImprimableAbsenceReleve_RS_ColCoursObligatoire),
            LoadResString(SupImprimableAbsenceReleve_RS_ColJustifie)};
}

void TListeReleveAbsence::InitialiserColonnes(TCanevasImp& ACanvas, int32_t AMargesTexte)
{
    // One width serves both hours columns, measured on the title "Obligatoire", so that they stay
    // equal although the other title, "Tous", is shorter.
    const int32_t heures =
        LargeurColonneHeures(ACanvas, LoadResString(SupImprimableAbsenceReleve_RS_ColCoursObligatoire), AMargesTexte);
    PoserColonnes(0, 750,
                  {heures, heures,
                   LargeurColonneHeures(ACanvas, LoadResString(SupImprimableAbsenceReleve_RS_ColJustifie), AMargesTexte)});
}

TListeDetailMatiere::TListeDetailMatiere(uint32_t ANumeroEleve, const TOptionsAbsenceReleve& AOptions,
                                         const IContenuRelevesAbsences& AContenu)
    : TListeReleve(ANumeroEleve, AOptions, AContenu)
{
    std::vector<QStringList> lignes;
    // Read over the same weeks and places as the absences, but without the justification filter:
    // ticking only justified absences does not change what is asked for here.
    for (const TLigneDetailMatiere& m :
         AContenu.MatieresEleve(ANumeroEleve, AOptions.FDomaine, AOptions.FPlaceDebut, AOptions.FPlaceFin))
        lignes.push_back({m.Matiere, m.HCoursPeriode, m.HObligPeriode});
    SetLignes(std::move(lignes));
    FAlignements = {taLeftJustify, taRightJustify, taRightJustify};
    // No subject: no detail at all.
    IgnorerListe = NombreLignes() == 0;
}

QString TListeDetailMatiere::StrTitre(bool AAvecLignes) const
{
    (void)AAvecLignes;
    // The same title in both cases, since the constructor marks a list without subjects as
    // ignored.
    return LoadResString(SupImprimableAbsenceReleve_RS_TitreDetailMatiere);
}

QStringList TListeDetailMatiere::TitresColonnes() const
{
    return {LoadResString(SupImprimableAbsenceReleve_RS_ColMatiere),
            LoadResString(SupImprimableAbsenceReleve_RS_ColTousPeriode),
            LoadResString(SupImprimableAbsenceReleve_RS_ColObligPeriode)};
}

void TListeDetailMatiere::InitialiserColonnes(TCanevasImp& ACanvas, int32_t AMargesTexte)
{
    const int32_t heures =
        LargeurColonneHeures(ACanvas, LoadResString(SupImprimableAbsenceReleve_RS_ColCoursObligatoire), AMargesTexte);
    // The subject column is 500 tenths of a millimetre, or 50 mm, before it takes the room left.
    PoserColonnes(4, 500, {heures, heures});
}

} // namespace orv
