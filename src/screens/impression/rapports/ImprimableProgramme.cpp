/*
 * Prints course programmes, one list for each programme handed to Init. DebuterImpression builds
 * the lists and decides where a new page is forced; the base class then asks for columns, heights,
 * headings and rows. Heights are computed apart from the drawing, so each measuring method has to
 * use the same fonts, margins and line counts as the method that draws. The list holds the
 * position reached, which lets a programme continue in a later block and changes its title there.
 */
#include "screens/impression/rapports/ImprimableProgramme.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/MondeImpressionProgramme.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

using LP = TListeDeProgrammes;

constexpr TColor KFondTitreProgramme = 0x00C0C0C0;

// The texts of the current row by column.
QString TexteColonneProgramme(const TLigneProgrammeImp& ALigne, int32_t AColonne)
{
    // The attachments are the default case, so an identifier outside the first four also yields
    // their text.
    switch (AColonne) {
    case LP::KColonneNumeros: return ALigne.Numeros;
    case LP::KColonneNombre: return QString::number(ALigne.NbSeance);
    case LP::KColonneTitre: return ALigne.Titre;
    case LP::KColonneDescription: return ALigne.Description;
    default: return ALigne.PiecesJointes;
    }
}

} // namespace

void TOptionsProgramme::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, QStringLiteral("PrgSelectionne"), FPrgSelectionne);
    LireOptionImp(AProps, QStringLiteral("SdpApresEnseignant"), FSdpApresEnseignant);
    LireOptionImp(AProps, QStringLiteral("SdpApresProgramme"), FSdpApresProgramme);
}

void TOptionsProgramme::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, QStringLiteral("PrgSelectionne"), FPrgSelectionne);
    EcrireOptionImp(AProps, QStringLiteral("SdpApresEnseignant"), FSdpApresEnseignant);
    EcrireOptionImp(AProps, QStringLiteral("SdpApresProgramme"), FSdpApresProgramme);
}

// Teacher and rows are read once, here, so a later change in the source's rows does not reach a
// list already built.
TListeDeProgrammes::TListeDeProgrammes(uint32_t AProgramme, const TSourceProgramme& ASource, bool ASdpEnseignant,
                                       bool ASdpProgramme)
    : FProgramme(AProgramme), FSource(ASource), FSdpEnseignant(ASdpEnseignant), FSdpProgramme(ASdpProgramme)
{
    if (FSource.Enseignant)
        FProfesseur = FSource.Enseignant(FProgramme);
    // An unset callback leaves no rows, which is handled exactly like a programme without content.
    if (FSource.Lignes)
        FListeSeances = FSource.Lignes(FProgramme);
    FListeSeanceVide = FListeSeances.empty();
    // A programme without content has its one line, said in its heading.
    NombreElementsVertical = FListeSeanceVide ? 1 : int32_t(FListeSeances.size());
}

// The text depends on progress: once the list has been started it gains the continuation mark.
// Measuring and drawing a heading must therefore happen at the same position, or the reserved
// height may not match.
QString TListeDeProgrammes::TitreListe() const
{
    QString titre = FSource.Titre ? FSource.Titre(FProgramme) : QString();
    if (ParcoursEnCours())
        titre += QStringLiteral(" ") + TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
    return titre;
}

// Names the document when there is one per resource. A teacher key "K1" and a programme "Algèbre"
// give "K1 - Algèbre" when split by programme, "K1" when split by teacher, and an empty name when
// neither flag is set.
QString TListeDeProgrammes::GetNomDocument() const
{
    const QString cle = FSource.CleEnseignant ? FSource.CleEnseignant(FProfesseur) : QString();
    if (FSdpProgramme)
        return cle + QStringLiteral(" - ") + (FSource.NomProgramme ? FSource.NomProgramme(FProgramme) : QString());
    if (FSdpEnseignant)
        return cle;
    return {};
}

// Tests the flags in the same order as GetNomDocument, programme before teacher, so that lists put
// in one document also agree on its name. Only this list's flags are consulted, which suits lists
// built together by DebuterImpression.
bool TListeDeProgrammes::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeDeProgrammes*>(&AListe);
    if (!autre)
        return false;
    if (FSdpProgramme)
        return autre->FProgramme == FProgramme;
    if (FSdpEnseignant)
        return autre->FProfesseur == FProfesseur;
    // With neither flag set, any two programme lists share a document.
    return true;
}

TImprimableProgramme::TImprimableProgramme(TRapport& ARapport, const TSourceProgramme& ASource)
    : TImprimableListeDe(ARapport), FSource(ASource)
{
}

TImprimableProgramme::~TImprimableProgramme() = default;

void TImprimableProgramme::DebuterImpression()
{
    Sources().Vider();
    const TOptionsProgramme& o = OptionsProgramme();
    const bool unDoc = UnDocParRessource();
    uint32_t precedent = 0;
    bool premier = true;
    for (const uint32_t p : FListeRessources) {
        // The list receives the break flags only with one document per resource; otherwise both
        // are false and all lists belong to one document.
        auto liste = FairePossede<LP>(p, FSource, unDoc && o.FSdpApresEnseignant, unDoc && o.FSdpApresProgramme);
        // For programmes whose teachers are 5, 5, 8, the teacher option alone forces a page before
        // the third list; both options together force one before the second and the third. Only
        // the previous teacher is compared, so the order given to Init matters: 5, 8, 5 breaks
        // twice.
        const bool saut = !premier && ((o.FSdpApresEnseignant && liste->Professeur() != precedent)
                                       || (o.FSdpApresEnseignant && o.FSdpApresProgramme));
        liste->PositionnementBloc = saut ? impActionSautPageForcer : impActionForcerAGauche;
        // Read before the list is moved into the sources, after which the pointer no longer holds
        // it.
        precedent = liste->Professeur();
        premier = false;
        Sources().AjouterListe(std::move(liste), false);
    }
    TImprimableListe::DebuterImpression();
}

void TImprimableProgramme::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    // Starting widths in millimetres, 135 in all, in the order of the KColonne identifiers since
    // the index serves as identifier. All are declared adaptive for the fitting that follows.
    static constexpr std::array<int32_t, 5> largeurs{10, 5, 20, 50, 50};
    for (size_t i = 0; i < largeurs.size(); ++i)
        colonnes->AjouterColonneMM(int32_t(i), largeurs[i], impLargeurAdaptative);
    (void)colonnes->AdapterColonnesSurLargeur();
}

// Used both to measure a row and to draw it, so the two agree. The count column is left out, being
// a short number. Texts needing 1, 1, 5 and 2 lines give a row of 5.
int32_t TImprimableProgramme::LignesDeLaLigne(TBlocImpression& ABloc, const TListeDeProgrammes& AListe) const
{
    const size_t n = size_t(AListe.IndiceParcoursVertical);
    if (AListe.SeanceVide() || n >= AListe.Seances().size())
        return 1;
    const TLigneProgrammeImp& ligne = AListe.Seances()[n];
    int32_t lignes = 1;
    for (const int32_t c : {LP::KColonneNumeros, LP::KColonneTitre, LP::KColonneDescription, LP::KColonnePiecesJointes}) {
        // The same margin reduction as in ImprimerLignes; another width would wrap the text
        // differently and the row would be too low or too high.
        const TRect cellule = RectReduitDesMarges(AListe.GetColonneDeLigne(ABloc, c, ABloc.NumLigneRef(), 1), true, false);
        lignes = std::max(lignes, NombreLignesTexteMultiligne(ABloc, TexteColonneProgramme(ligne, c), cellule.Left, cellule.Right));
    }
    return lignes;
}

int32_t TImprimableProgramme::HauteurLigne(TBlocImpression& ABloc)
{
    TListeDeProgrammes* liste = ListeCourante();
    if (!liste)
        return 0;
    // Set before counting lines, because wrapping and cell height depend on the font.
    PoliceLigne(ABloc);
    if (liste->SeanceVide())
        return 0;
    return LignesDeLaLigne(ABloc, *liste) * ABloc.HauteurCellule();
}

// Title lines, a half-line gap, then one line for the column titles or for the message of an empty
// programme. With a line of 12 and a title on two lines: 24 + 6 + 12 = 42.
int32_t TImprimableProgramme::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListeDeProgrammes* liste = ListeCourante();
    if (!liste)
        return 0;
    PoliceEnTetes(ABloc);
    const int32_t ligne = ABloc.HauteurCellule();
    const int32_t lignes = NombreLignesTexteMultiligne(ABloc, liste->TitreListe(), ABloc.Rect().Left, ABloc.Rect().Right);
    return lignes * ligne + int32_t(std::lround(ligne * 0.5)) + ligne;
}

void TImprimableProgramme::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeDeProgrammes* liste = ListeCourante();
    if (!liste)
        return;
    const int32_t ligneBloc = ImprimerTitre(ABloc, liste->TitreListe());
    TCanevasImp& canvas = *ABloc.Canvas();
    if (liste->SeanceVide()) {
        int32_t vide = 0;
        canvas.Police.Style = 0;
        EcrireTexteMultiLigne(ABloc, TxtOuDefaut(u"EcrImpProgrammeAucuneSeance", QStringLiteral("Aucune séance définie pour ce programme")),
                              taLeftJustify, taCenter, ABloc.Rect().Left, ABloc.Rect().Right, vide);
    } else {
        // Keys and default texts are indexed by column identifier, so both arrays must follow the
        // KColonne order.
        static const std::array<const char16_t*, 5> cles{u"EcrImpProgrammeColNumero", u"EcrImpProgrammeColNombre",
                                                          u"EcrImpProgrammeColTitre", u"EcrImpProgrammeColDescription",
                                                          u"EcrImpProgrammeColPiecesJointes"};
        static const std::array<const char*, 5> defauts{"N°", "Nb", "Titre", "Description", "Pièces jointes"};
        for (int32_t c = 0; c < int32_t(cles.size()); ++c)
            EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, c, ligneBloc, 1),
                               TxtOuDefaut(QStringView(cles[size_t(c)]), QString::fromUtf8(defauts[size_t(c)])),
                               KFondTitreProgramme, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

// Returns false when there is no list or nothing left in it, and true once it has dealt with the
// list, even if the block filled up before the last row.
bool TImprimableProgramme::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeDeProgrammes* liste = ListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    if (liste->SeanceVide()) {
        // Its heading said it all.
        while (!liste->EstEpuiseVertical())
            liste->AvancerVertical();
        liste->Avancer();
        return true;
    }
    // Stops at the first row that does not fit; the position stays on it, so a later call resumes
    // there.
    while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
        const TLigneProgrammeImp& ligne = liste->Seances()[size_t(liste->IndiceParcoursVertical)];
        PoliceLigne(ABloc);
        const int32_t lignes = LignesDeLaLigne(ABloc, *liste);
        TCanevasImp& canvas = *ABloc.Canvas();
        canvas.Police.Style = 0;
        canvas.Police.Couleur = clBlack;
        const int32_t ligneBloc = ABloc.NumLigneRef();
        for (int32_t c = 0; c < 5; ++c) {
            const TRect cellule = liste->GetColonneDeLigne(ABloc, c, ligneBloc, lignes);
            const TRect texte = RectReduitDesMarges(cellule, true, false);
            int32_t ecrites = 0;
            // The text receives only left and right bounds, so its vertical place comes from the
            // block. That is why the block advances only after all five cells are drawn.
            EcrireTexteMultiLigne(ABloc, TexteColonneProgramme(ligne, c), c == LP::KColonneNombre ? taRightJustify : taLeftJustify,
                                  taCenter, texte.Left, texte.Right, ecrites);
            ABloc.EncadrerRect(cellule, impTraitCadre);
        }
        ABloc.AvancerLigneRef(lignes, true);
        liste->AvancerVertical();
    }
    liste->Avancer();
    return true;
}

} // namespace orv
