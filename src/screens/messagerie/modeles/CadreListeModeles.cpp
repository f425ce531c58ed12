/*
 * Wires the controls shared by the template screens and routes their events to the derived
 * screen's hooks. A choice in the combo reaches FiltreChange unless FSurRafraichissement is set,
 * and opening the context menu ends in AjouterCommandesMenu. Columns are remade through
 * RefaireColonnes, which finishes with MettreAJourColonnes. These methods use FListe without a
 * null test, so none that touches the list may run after LibererListe.
 */
#include "screens/messagerie/modeles/CadreListeModeles.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/ColonnesListeCourrier.h"
#include "screens/messagerie/modeles/FiltreGenresMessage.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <utility>

namespace orv {

namespace {

constexpr int32_t HauteurLigneListeModeles = 19;
constexpr int32_t HauteurTitreListeModeles = 24;
constexpr int32_t HauteurComboListeModeles = 22;
constexpr int32_t EcartListeModeles = 12;

} // namespace

// Neither the filter's lines nor the columns are filled here, and no pure virtual hook is called:
// the derived part does not exist yet at this point.
TCadreListeModeles::TCadreListeModeles(QWidget* AProprietaire, IMondeModelesMessages& AMonde,
                                       const TDescriptionListeModeles& ADescription)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde), FGenre(ADescription.Genre)
{
    setObjectName(QString::fromLatin1(ADescription.NomClasse));
    DefinirGenreListeCourant(FGenre);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QString::fromLatin1(ADescription.NomPanelTitre));
    FTitre = new QLabel(Txt_(ADescription.CleTitre), FPanelTitre);
    FTitre->setObjectName(QString::fromLatin1(ADescription.NomTitre));

    FCombo = FairePossede<TSXbsSkinComboBox>(this).release(); // owned by the screen
    FCombo->setObjectName(QString::fromLatin1(ADescription.NomCombo));
    FCombo->SetDropDownCount(16);
    FCombo->OnChange = [this] {
        if (!FSurRafraichissement)
            FiltreChange();
    };

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QString::fromLatin1(ADescription.NomListe));
    TOzMStringList* grille = FListe->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(ADescription.CleCreationCourt);
    grille->LibelleCreationLong = Txt_(ADescription.CleCreationLong);
    FListe->SetDefaultRowHeight(HauteurLigneListeModeles);
    FListe->SetNombreTris(1);
}

void TCadreListeModeles::LibererListe()
{
    // FListe becomes null before the list is destroyed, so Liste() already answers null to code
    // that runs during the destruction.
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

IPtr<IAffichageListeOV> TCadreListeModeles::GardeVie()
{
    // With a count of zero, the reference made here would be the only one, and dropping it would
    // bring the count back to zero at the end of a handler.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

int32_t TCadreListeModeles::RangDeLigne(int32_t ARow) const
{
    // With two fixed rows (titles and creation row), row 2 gives 2 - 2 + 1 = 1; a fixed row gives
    // 0 or less, which is no display rank.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

void TCadreListeModeles::RemplirFiltre(const QString& ATous, int32_t AGarde)
{
    // The former value is put back rather than false, so a call made inside a wider refresh does
    // not let FiltreChange through before that refresh ends.
    const bool avant = std::exchange(FSurRafraichissement, true);
    RemplirFiltreGenres(*FCombo, ATous, FMonde.GestionParEleves(), AGarde);
    FSurRafraichissement = avant;
}

void TCadreListeModeles::AutoriserModification(bool ADroit, TOzMOptions AOptionsRetirees)
{
    TOzMStringList* grille = FListe->Liste();
    // AOptionsRetirees is cleared before the three rights are added, so one of those three listed
    // in it still comes back when ADroit is true.
    TOzMOptions options = grille->OzMOptions() & ~(AvecModification | AvecSuppression | AvecCreation | AOptionsRetirees);
    if (ADroit)
        options |= AvecModification | AvecSuppression | AvecCreation;
    grille->SetOzMOptions(options);
    // The creation row below the titles, for who may create.
    FListe->SetFixedRows(ADroit ? 2 : 1);
}

void TCadreListeModeles::RefaireColonnes(bool ADroit, const TFaireColonne& AFaire)
{
    // The returned object is held until both columns are added, then dropped before the
    // catalogue's entries are applied.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    for (const auto& [genre, editable] : {std::pair{TypeColonneCourrier::ColCourrierLibelle, ADroit},
                                             std::pair{TypeColonneCourrier::ColCourrierCategorie, false}}) {
        // Made afresh for each column so nothing carries over from the previous one; the title
        // lookup's result is ignored, so the column is added whatever it returns.
        TypeInfosColonne infos;
        infos.Liste = TypeEnumereListe::ListeAffichageCourrier;
        infos.NomColonne = QString::fromLatin1(NomColonneCourrier(genre));
        (void)TitresColonneParNom(infos.NomColonne, infos);
        FListe->AjouterColonne(AFaire(genre, infos, editable));
    }
    masque.reset();
    MettreAJourColonnes();
}

void TCadreListeModeles::MettreAJourColonnes()
{
    MettreAJourColonnesListeCourrier(*FListe, FMonde.CatalogueListes(), FMonde.ClasseResolution());
}

int32_t TCadreListeModeles::DisposerEntete(int32_t ALargeur)
{
    FPanelTitre->setGeometry(0, 0, ALargeur, HauteurTitreListeModeles);
    FTitre->setGeometry(0, 0, ALargeur, HauteurTitreListeModeles);
    FCombo->setGeometry(0, HauteurTitreListeModeles, ALargeur, HauteurComboListeModeles);
    // 24 + 22 + 12 = 58: the list starts below the title, the combo and the gap, whatever the
    // width.
    return HauteurTitreListeModeles + HauteurComboListeModeles + EcartListeModeles;
}

void TCadreListeModeles::CreerDefautPopupListe()
{
    TSXSkinPopupMenu* menu = FListe->PopupContextuel();
    // A second call would connect a second time; the menu would be filled twice, but each filling
    // clears it first.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { RemplirMenuContextuel(); });
}

void TCadreListeModeles::RemplirMenuContextuel()
{
    TSXSkinPopupMenu* menu = FListe->PopupContextuel();
    // Cleared before the edit test, so commands from an earlier opening do not remain while a cell
    // is edited.
    menu->clear();
    if (!FListe->Liste()->EnEdition)
        AjouterCommandesMenu(*menu);
}

} // namespace orv
