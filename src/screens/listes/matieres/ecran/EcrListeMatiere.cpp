/*
 * Adapts the generic resource list screen to subjects. TGenreListeMatiere supplies what the
 * generic screen needs to know of the kind, namely the table, columns, names and counters, and
 * TFichelisteMatiere adds the columns, editing rights and deletion. Data, rights and the user's
 * column settings come from the world (AMonde), while the current selection lives in the shared
 * entry of the subject list, which code outside the screen reads as well.
 */
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"

#include "business/familles/SelectionFamille.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "core/objet/IPtr.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "rules/selection/MatieresSelection.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "users/parametres/InfosListes.h"

// After the kind's headers: the screen's members, instantiated below for the subjects.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

namespace orv {

// The generic screen's members are defined in the header included just above, and this line
// generates them for subjects.
template class TFicheListeRessource<TGenreListeMatiere>;

namespace {

using Col = TypeColonneMatiere;

// Returns a reference, so what is written through it is seen by whoever reads the subject list's
// entry.
TypeInfosListe& EntreeMatieres()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Matiere)];
}

} // namespace

// ---- the kind

void TGenreListeMatiere::ChoisirFamille(TMonde& AMonde, const QPoint& APoint)
{
    AMonde.ChoisirFamilleDansPopUp(APoint, !AMonde.Consultation());
}

QString TGenreListeMatiere::NomColonne(TCol AColonne)
{
    return QString::fromLatin1(NomColonneMatiere(AColonne));
}

// A name that is no subject column gives ColMatiereBidon, not an error.
TypeColonneMatiere TGenreListeMatiere::ColonneDeNom(const QString& ANom)
{
    return ColonneMatiereDeNom(ANom.toLatin1().constData());
}

std::vector<std::pair<uint32_t, QString>> TGenreListeMatiere::Familles(TMonde& AMonde)
{
    std::vector<std::pair<uint32_t, QString>> r;
    for (const TFamilleMatiereListe& f : AMonde.FamillesMatieres())
        r.emplace_back(f.Ident, f.Nom);
    return r;
}

void TGenreListeMatiere::CreerTable(Possede<TTable>& ATable, Possede<TContexte>& AContexte, TMonde& AMonde,
                                    const TEnsembleColonnesLignes&)
{
    // The order counts: the world fills the context, the completion adds to it, and only then is
    // the table built on it. The caller owns both objects through the two out parameters.
    AContexte = FairePossede<TContexteAffichageListeMatiere>(AMonde.Matieres());
    AMonde.RenseignerContexteTable(*AContexte);
    CompleterContexteAffichageListeMatiere(*AContexte);
    ATable = FairePossede<TAffichageListeMatiere>(AMonde.ColonneTri(), AMonde.ColonnesVisibles(), *AContexte);
}

std::vector<TypeColonneMatiere> TGenreListeMatiere::ColonnesVisibles(TMonde& AMonde)
{
    const TEnsembleColonnesLignes visibles = AMonde.ColonnesVisibles();
    std::vector<TCol> r;
    // Starts at 1 to leave out the placeholder, value 0.
    for (int32_t c = 1; c < NombreColonnesMatiere; ++c)
        if (visibles.Contient(TCol(c)))
            r.push_back(TCol(c));
    return r;
}

// Brings the grid, the world's sort settings and the table into line, in that order. The columns
// are applied first because the later steps ask the grid which ones are really displayed.
void TGenreListeMatiere::AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool,
                                           const TDisposition&)
{
    AMonde.AppliquerColonnes(AListe);
    TOzMStringList* grille = AListe.Liste();
    // A sort column the user hid gives way to the name.
    if (!grille->ColonneAfficheeParNom(NomColonne(AMonde.ColonneTri())))
        AMonde.DefinirColonneTri(Colonnes.Nom);
    AListe.DefinirColonneTri(1, NomColonne(AMonde.ColonneTri()));
    std::vector<QString> affichees;
    for (int32_t c = 1; c < NombreColonnesMatiere; ++c)
        if (grille->ColonneAfficheeParNom(NomColonne(TCol(c))))
            affichees.push_back(NomColonne(TCol(c)));
    // The print sort is checked against the columns the grid shows, so this list is gathered after
    // the columns are applied.
    AMonde.ReparerTriImpression(affichees);
    // The table may not exist yet, in which case only the grid and the world are updated.
    if (ATable) {
        if (ATable->ColTri() != AMonde.ColonneTri())
            ATable->SetColTri(AMonde.ColonneTri());
        ATable->SetColMatieresVisibles(AMonde.ColonnesVisibles());
    }
    // The creation row: the name first, then the code when it is shown and mandatory.
    const auto numero = [grille](Col AColonne) {
        for (int32_t n = 1; n <= grille->TotalColCount(); ++n)
            if (grille->NomColonne(n) == NomColonne(AColonne))
                return n;
        return 0;
    };
    const bool codeObligatoire = grille->ColonneAfficheeParNom(NomColonne(Col::ColMatiereCode)) && !AMonde.CodeMatiereFacultatif();
    grille->DefinirOrdreCreation(numero(Col::ColMatiereLibelle), 1);
    // An optional or hidden code gives 0 here, so the creation row does not ask for a column the
    // user cannot see.
    grille->DefinirOrdreCreation(codeObligatoire ? numero(Col::ColMatiereCode) : 0, 2);
    grille->DefinirOrdreCreation(0, 3);
}

bool TGenreListeMatiere::NumeroValide(TMonde& AMonde, uint32_t AMatiere)
{
    return AMonde.Matieres().Base.XiMatiere()->Existe(AMatiere);
}

void TGenreListeMatiere::SelectionPubliee(TMonde& AMonde)
{
    // Moves the subject table's cursor to the selected subject, so that routines working on the
    // current subject follow the list. Without a selection the cursor stays where it was.
    if (const uint32_t matiere = EntreeMatieres().NoElementSelectionne; matiere != 0)
        AMonde.Matieres().Base.XiMatiere()->_Courant()->Acceder(matiere);
}

bool TGenreListeMatiere::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    // Number 0 is a row that stands for no subject, and it counts as existing so that it is not
    // taken for a deleted one.
    return ALigne.Numero == 0 || AMonde.Matieres().Base.XiMatiere()->Existe(ALigne.Numero);
}

QString TGenreListeMatiere::Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t&, bool& AToujours)
{
    return ATable.GetHint(ANomCol, ARang, AToujours);
}

QString TGenreListeMatiere::NomFantome(TMonde& AMonde, const TLigne& ALigne)
{
    if (ALigne.Numero == 0)
        return {};
    const QString nom = DonnerNomMatiereSelonParametres(AMonde.Matieres(), ALigne.Numero, TypeGenreAffichage::GA_Liste);
    // The user's label settings may yield an empty text, for instance when only an unfilled label
    // is asked for; the row's own name then stands in.
    return nom.isEmpty() ? ALigne.Matiere.Libelle : nom;
}

QString TGenreListeMatiere::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreMatieresSelectionnees());
}

QString TGenreListeMatiere::TexteExtraction(const TTable&, TMonde& AMonde)
{
    // Extracted over visible subjects, both after the visibility filter: 4 subjects with one
    // hidden and another not extracted give "2 / 3".
    return QString::number(NombreMatieres(AMonde.Matieres(), 2)) + QStringLiteral(" / ")
           + QString::number(NombreMatieres(AMonde.Matieres(), 1));
}

// ---- the screen

bool SupprimerMatieresSelectionnees(TBaseXiOV& ABase)
{
    // Works on a copy of the shared selection. An empty one returns before any confirmation is
    // asked, and a refused or failed deletion returns false with the list untouched.
    const std::vector<uint32_t> matieres = EntreeMatieres().Selection.CopierVersTableau();
    if (matieres.empty() || !SupprimerMatieresAvecConfirmation(ABase, DonnerDialoguesApplication(), matieres))
        return false;
    // The list that shows them updates the rows of its selection, which still names them.
    if (const IPtr<IAffichageListeOV> liste = EntreeMatieres().FInfosListe)
        liste->MettreAJourLignes();
    return true;
}

// The base class builds the generic screen first, so FListe and the family button's panel already
// exist when this body adjusts them.
TFichelisteMatiere::TFichelisteMatiere(QWidget* AProprietaire, IMondeListeMatieres& AMonde)
    : TFicheListeRessource<TGenreListeMatiere>(AProprietaire, AMonde)
{
    // The user sizes and moves the columns by their titles; the world keeps both.
    FListe->Liste()->SetOptions(FListe->Liste()->Options() | goColSizing | goColMoving);
    if (auto* bouton = PanelBtnFamille()->findChild<TSXFlatBoutonImage*>())
        bouton->setObjectName(QStringLiteral("BtnFamille"));
    // The family headings the selection stands under are published with it.
    if (!EntreeMatieres().SelectionParFamille)
        EntreeMatieres().SelectionParFamille = CreerSelectionFamille();
    // Once a creation is finished the selection is refreshed, so that it follows the new row.
    FListe->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        return true;
    };
}

QString TFichelisteMatiere::TexteCompteur()
{
    return TGenreListeMatiere::TexteExtraction(*TableAffichage(), Monde());
}

// Builds the description of one column and hands it to the generic screen. The list kind and
// column name must be set before the titles are looked up, since they identify the catalogue
// entry.
void TFichelisteMatiere::AjouterColonne(TypeColonneMatiere AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageMatiere;
    infos.NomColonne = TGenreListeMatiere::NomColonne(AGenre);
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    AjouterColonneFaite(FairePossede<TInfoColonneOVListeMatiere>(TParametresColonneListeMatiere{
        *FTableAffichage, *FListe, Monde(), PanelBtnFamille(), AGenre, infos, ALargeur, AHint, AEditable}));
}

// Adds the columns from left to right in the order of the calls. Most follow the consultation
// mode, with three exceptions: the identifier and the owner's profile are never editable, and the
// eye always is.
void TFichelisteMatiere::PoserColonnes(bool AConsultation, bool)
{
    const bool edite = !AConsultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString hintFamille =
        AConsultation ? QString() : t(u"EcrMatiereHintFamilleMatiere1") + QLatin1Char(' ') + t(u"EcrMatiereHintFamilleMatiere2");
    AjouterColonne(Col::ColMatiereCouleur, 30, QString(), edite);
    AjouterColonne(Col::ColMatiereCode, 96, QString(), edite);
    AjouterColonne(Col::ColMatiereLibelle, 140, QString(), edite);
    AjouterColonne(Col::ColMatiereIdentifiant, 140,
                   QString(t(u"SupConstHintListeIdentifiant")).replace(QStringLiteral("%s"), t(u"SupConstMatiereMin")),
                   false);
    AjouterColonne(Col::ColMatiereFamille, 50, hintFamille, edite);
    AjouterColonne(Col::ColMatiereImprimable, 42, t(u"EcrMatiereHintMatiereImprimable"), edite);
    // Without coefficients the column is not created at all, so it is absent from the grid rather
    // than hidden.
    if (Monde().AvecCoefficients())
        AjouterColonne(Col::ColMatiereCoeff, 250, t(u"EcrMatiereHintMatiereCoeff"), edite);
    AjouterColonne(Col::ColMatiereMHJ, 50, t(u"EcrMatiereHintMHJour1") + QStringLiteral(" : ") + t(u"EcrMatiereHintMHJour2"),
                   edite);
    AjouterColonne(Col::ColMatiereMHH, 50,
                   t(u"EcrMatiereHintMHHebdo1") + QStringLiteral(" : ") + t(u"EcrMatiereHintMHHebdo2"), edite);
    AjouterColonne(Col::ColMatiereLibelleLong, 250, QString(), edite);
    AjouterColonne(Col::ColMatiereProprietaire, 250, t(u"EcrListeMatiereHintProprietaire"), edite);
    AjouterColonne(Col::ColMatiereProfil, 250, t(u"EcrListeMatiereHintProfilUtilisation"), false);
    AjouterColonne(Col::ColMatiereVisible, 42, t(u"EcrMatiereHintColMatVisible"), true);
    AjouterColonne(Col::ColMatierePubliable, 42, t(u"EcrMatiereHintColMatierePublie"), edite);
}

// The eye is the user's own display: open in consultation too.
bool TFichelisteMatiere::ColonneModifiable(const TInfoColonneOVListeMatiere* AColonne)
{
    if (AColonne && AColonne->Genre() == Col::ColMatiereVisible)
        return true;
    return !EnConsultation() && Monde().Droit(TypeDroitListeMatiere::Modification);
}

void TFichelisteMatiere::SupprimerSelectionConfirmee()
{
    if (!Monde().Droit(TypeDroitListeMatiere::Suppression))
        return;
    // The numbers are copied before the deletion because the rows to refresh must still be known
    // afterwards. Nothing is refreshed when the world reports that it deleted nothing.
    const std::vector<uint32_t> matieres = FTableAffichage->GetMatieresSelectionnees();
    if (!matieres.empty() && Monde().SupprimerMatieres(matieres))
        MettreAJourLignesDe(matieres, true);
}

void TFichelisteMatiere::ApresEdition()
{
    FTableAffichage->SetModeEdition(false);
}

} // namespace orv
