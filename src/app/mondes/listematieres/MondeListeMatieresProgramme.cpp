/*
 * Serves the subject list screen by turning its column choices, dialogs and edits into calls on
 * the open base, the user's settings and the user's column catalogue. Two helpers look up the
 * visibility table and the catalogue at each use and may answer null, which their callers must
 * handle. Edits of subjects go through shared functions, whose detailed status is reduced here to
 * true or false, or to 0 for a failed creation. Where this code writes a sort or visibility
 * choice, it also flags the settings as modified.
 */
#include "app/mondes/listematieres/MondeListeMatieresProgramme.h"

#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/hote/ChoixCouleurProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/selection/MatieresSelection.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneMatiere;

// The column width the lists take from the catalogue.
constexpr int32_t LargeurColonneChoixMaxHeures = 140;

// Null when the base gives no user net base. The display filter then lets every subject through,
// and toggling a visibility does nothing.
TVisibiliteElements* VisibiliteMatieres(const TBaseXiOV& ABase)
{
    TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
}

TCatalogueColonnes* CatalogueMatieres(const TBaseXiOV& ABase)
{
    TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace

TMondeListeMatieresProgramme::TMondeListeMatieresProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres)),
      FRubriques(FairePossede<TRubriquesDeployeesParametres>(AParametres, TypeGenreFamilles::GF_Matieres))
{
    // Built in the constructor's body, once all members are initialised, because it takes the
    // client held by FClient. The filter keeps a reference to the base, which must therefore
    // outlive this world.
    FMatieres = FairePossede<TContexteMatieres>(TContexteMatieres{FBase, *FClient, [&ABase](uint32_t AMatiere) {
                                                                          // The table is looked up at each call instead of
                                                                          // being kept, so the filter follows the one the base
                                                                          // has at that moment.
                                                                          const TVisibiliteElements* v = VisibiliteMatieres(ABase);
                                                                          return v == nullptr
                                                                                 || v->EstVisibleSelonFiltrage(AMatiere);
                                                                      }});
}

TMondeListeMatieresProgramme::~TMondeListeMatieresProgramme() = default;

void TMondeListeMatieresProgramme::RenseignerContexteTable(TContexteAffichageListeMatiere& AContexte)
{
    // The context gets a bare pointer, and a function over the same object, while FRubriques keeps
    // the ownership: the context must not be used after this world is freed.
    TRubriquesDeployeesParametres* rubriques = FRubriques.get();
    AContexte.Rubriques = rubriques;
    AContexte.RubriqueDeployee = [rubriques](uint32_t ARubrique) { return rubriques->EstDeployee(ARubrique); };
}

bool TMondeListeMatieresProgramme::Droit(TypeDroitListeMatiere ADroit)
{
    switch (ADroit) {
    case TypeDroitListeMatiere::Creation:
        return DroitUtilisateurCreationDeMatiere(FBase);
    case TypeDroitListeMatiere::Modification:
        return DroitUtilisateurModificationDeMatiere(FBase);
    case TypeDroitListeMatiere::Suppression:
        return DroitUtilisateurSuppressionDeMatiere(FBase);
    }
    // Reached only for a value outside the three rights above, which is refused.
    return false;
}

TypeColonneMatiere TMondeListeMatieresProgramme::ColonneTri()
{
    return ColonneMatiereDeChamp(FParametres.TriAffichage.ChampsListeMatiere);
}

void TMondeListeMatieresProgramme::DefinirColonneTri(TypeColonneMatiere AColonne)
{
    FParametres.TriAffichage.ChampsListeMatiere = uint8_t(AColonne);
    // The field is written directly, so the settings have to be told that they changed.
    FParametres.SetSontModifies(true);
}

void TMondeListeMatieresProgramme::ReparerTriImpression(const std::vector<QString>& AColonnesAffichees)
{
    // Stored sort fields are bytes and displayed columns are names, so the lambda gives the name
    // of a stored field, converted from Latin-1 to compare as a QString.
    TTriImpressionListes::Reparer(FParametres.TriImpression.ChampsImpressionListeMatiere, colonnestri::ColMatiereLibelle,
                                  AColonnesAffichees, [](uint8_t AChamp) {
                                      return QString::fromLatin1(NomColonneMatiere(ColonneMatiereDeChamp(AChamp)));
                                  });
}

bool TMondeListeMatieresProgramme::CodeMatiereFacultatif()
{
    return FParametres.SaisieCodeMatiereFacultative();
}

bool TMondeListeMatieresProgramme::AvecCoefficients()
{
    const TParametresConfiguration* configuration = FBase.ParametresConfiguration();
    // Without a configuration there are no coefficients.
    return configuration && configuration->FActivationCFA;
}

std::vector<TFamilleMatiereListe> TMondeListeMatieresProgramme::FamillesMatieres()
{
    std::vector<TFamilleMatiereListe> familles;
    for (const uint32_t n : FBase.XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Matieres)) {
        TypeFamille f;
        // A number whose record cannot be read is left out of the list.
        if (FBase.XiFamille()->TryGet(n, f))
            familles.push_back({n, f.Ident, f.Nom});
    }
    // The stable sort keeps families of equal name in the order the base listed them, so their
    // places do not change from one call to the next.
    std::stable_sort(familles.begin(), familles.end(), [](const TFamilleMatiereListe& A, const TFamilleMatiereListe& B) {
        return AnsiCompareStr(A.Nom, B.Nom) < 0;
    });
    return familles;
}

TEnsembleColonnesLignes TMondeListeMatieresProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    if (TCatalogueColonnes* catalogue = CatalogueMatieres(FBase)) {
        // Bit c stands for column c: a value of 5 (binary 101) shows columns 0 and 2. The mask has
        // 16 bits, so a column numbered 16 or more could not be shown through it.
        const uint16_t bits = ColonnesMatieresVisibles(*catalogue);
        for (int32_t c = 0; c < NombreColonnesMatiere; ++c)
            if ((bits & (1u << c)) != 0)
                visibles.Inclure(c);
    } else {
        // Without a catalogue there are no user choices to follow, so all columns from the colour
        // column onwards are shown.
        for (int32_t c = int32_t(Col::ColMatiereCouleur); c < NombreColonnesMatiere; ++c)
            visibles.Inclure(c);
    }
    return visibles;
}

void TMondeListeMatieresProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    // The catalogue receives the current sort column's name, with the label column as the second
    // choice, and answers the name of the sort to use, which may differ from the one in the
    // settings.
    const QString tri = AppliquerCatalogueSurListe(
        CatalogueMatieres(FBase), AListe, TypeEnumereListe::ListeAffichageMatiere,
        QString::fromLatin1(NomColonneMatiere(ColonneTri())), QString::fromLatin1(NomColonneMatiere(Col::ColMatiereLibelle)));
    const Col colonne = ColonneMatiereDeNom(tri.toLatin1().constData());
    // ColMatiereBidon marks a name that matches no column, and the present sort is then kept. An
    // unchanged column is not written again, since DefinirColonneTri would flag the settings as
    // modified for nothing.
    if (colonne != Col::ColMatiereBidon && colonne != ColonneTri())
        DefinirColonneTri(colonne);
}

void TMondeListeMatieresProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageMatiere);
}

void TMondeListeMatieresProgramme::ColonnesDeplacees(TSXSkinListe& AListe)
{
    if (TCatalogueColonnes* catalogue = CatalogueMatieres(FBase)) {
        // The catalogue reads the column order through this adapter, which wraps the list for the
        // length of the call only.
        TListeSkinneeCatalogue controle(AListe);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageMatiere);
    }
}

void TMondeListeMatieresProgramme::LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero)
{
    // The widths of the main window's screen-size class, which the list takes (see AppliquerColonnes).
    if (TCatalogueColonnes* catalogue = CatalogueMatieres(FBase))
        ReporterLargeurColonne(*catalogue, AListe, TypeEnumereListe::ListeAffichageMatiere, ANumero,
                               ClasseEcranColonnes());
}

bool TMondeListeMatieresProgramme::SaisirReel(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                              const QString& AInvite, double AMin, double AMax,
                                              TypeToucheDeValidation& AToucheFinale, double& AValeur)
{
    // The cell's rectangle comes from the list, so without one no entry can be placed; AValeur and
    // AToucheFinale then stay as the caller left them.
    if (!AListe)
        return false;
    return orv::SaisirReel(AListe, AListe->CellRect(ACol, ARow), false, AMin, AMax, 2, true, false, nullptr,
                           AToucheFinale, AValeur, false, AInvite);
}

bool TMondeListeMatieresProgramme::ChoisirCouleur(TColor& ACouleur)
{
    return ChoisirCouleurProgramme(ACouleur);
}

std::optional<int32_t> TMondeListeMatieresProgramme::ChoisirLigne(const QString& ACaption, const QStringList& ALignes,
                                                                  const QRect& ARect)
{
    return ChoisirTexteDansFicheSelection(FFicheSelection, ACaption, ALignes, LargeurColonneChoixMaxHeures, ARect);
}

// The family chooser over the published subject selection (the subject list is the current list).
bool TMondeListeMatieresProgramme::ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t)
{
    return ChoisirFamillesListeCourante(FBase);
}

bool TMondeListeMatieresProgramme::ChoisirProprietaire(TSXSkinListe& AListe)
{
    // The selection is given as a function that reads the shared list when called, not as a copy
    // taken beforehand, so the dialog sees the selection of that moment.
    TMondeFicheProprioBase monde(*this, {.GenreListe = [] { return TypeGenreListe::GL_Matiere; },
                                  .Selection =
                                      [] {
                                          return InfosListes()[size_t(TypeGenreListe::GL_Matiere)]
                                              .Selection.CopierVersTableau();
                                      },
                                  .ModuleCourant = {},
                                  .CursusCourant = {}});
    return orv::ChoisirProprietaire(&AListe, TypeRessourceProprio::Matiere, monde);
}

void TMondeListeMatieresProgramme::ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau)
{
    // When the global form does not exist, no pop-up opens and the caller is not told.
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Matieres, AAvecNouveau, 0, APoint);
}

void TMondeListeMatieresProgramme::BasculerVisibilite(uint32_t AMatiere)
{
    TVisibiliteElements* v = VisibiliteMatieres(FBase);
    // A subject without an entry in the table is left alone, so toggling does not create one.
    if (v == nullptr || !v->ExisteVisibilite(AMatiere))
        return;
    // The settings are flagged only when the table reports that the change was made.
    if (v->ModifierVisibilite(AMatiere, !v->EstVisible(AMatiere)))
        FParametres.SetSontModifies(true);
}

uint32_t TMondeListeMatieresProgramme::CreerMatiere(const QString& ACode, const QString& ALibelle)
{
    // The world answers 0 for a refusal, as its other subject services answer false: the screen
    // drops the typed entry and tells the refusal its own way, so the reason is not needed.
    return orv::CreerMatiere(FBase, ACode, ALibelle).ValeurOu(0);
}

bool TMondeListeMatieresProgramme::ModifierTexte(uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur)
{
    // The status becomes a plain success flag, so the reason for a refusal stops here.
    return bool(ModifierTexteMatiere(FBase, AMatiere, AChamp, AValeur));
}

bool TMondeListeMatieresProgramme::ModifierValeur(uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur)
{
    return bool(ModifierValeurMatiere(FBase, AMatiere, AChamp, AValeur));
}

void TMondeListeMatieresProgramme::MettreAJourTauxOccupation()
{
    MettreAJourTauxOccupationRessources(FBase);
}

bool TMondeListeMatieresProgramme::SupprimerMatieres(const std::vector<uint32_t>& AMatieres)
{
    return SupprimerMatieresAvecConfirmation(FBase, DonnerDialoguesApplication(), AMatieres);
}

TCatalogueColonnes* TMondeListeMatieresProgramme::Catalogue()
{
    return CatalogueMatieres(FBase);
}

QString TMondeListeMatieresProgramme::NomFamilleCourante()
{
    const uint32_t rang = RangFamilleListe(TypeGenreFamilles::GF_Matieres);
    // The rank counts in this order, that of the base, and not in the alphabetical order
    // FamillesMatieres returns; the two lists must not be exchanged.
    const std::vector<uint32_t> familles = FBase.XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Matieres);
    TypeFamille f;
    // Ranks start at 1: with three families, rank 2 reads familles[1], while 0 and 4 give an empty
    // name. Testing for at least 1 first also keeps the unsigned rang - 1 from wrapping round. An
    // unreadable record gives an empty name too.
    if (rang >= 1 && rang <= familles.size() && FBase.XiFamille()->TryGet(familles[rang - 1], f))
        return f.Nom;
    return {};
}

} // namespace orv
