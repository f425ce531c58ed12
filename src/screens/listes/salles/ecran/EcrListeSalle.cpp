/*
 * Supplies the room side of the generic resource list screen. The static functions of
 * TGenreListeSalle are the template's hooks: they keep no state and work on the table, base or
 * world handed to them. The overrides of TFicheListeSalle instead reach the world through Monde()
 * and the grid and table through inherited members. Columns must be laid by PoserColonnes before
 * ApresColonnes can tell which ones are shown.
 */
#include "screens/listes/salles/ecran/EcrListeSalle.h"

#include "business/parcours/Parcours.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"

// After the kind's headers: the screen's members, instantiated below for the rooms.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

namespace orv {

// Pairs with the extern template declaration in the header, which stops other units from
// instantiating the members themselves. Without this line their calls would have nothing to link
// to.
template class TFicheListeRessource<TGenreListeSalle>;

using CS = TypeColonneSalle;

// ---- the kind

QString TGenreListeSalle::NomColonne(TCol AColonne)
{
    return NomColonneSalle(AColonne);
}

void TGenreListeSalle::DefinirColonnesVisibles(TTable& ATable, TMonde&, const TEnsembleColonnesLignes& AColonnes)
{
    ATable.SetColSallesVisibles(AColonnes);
}

void TGenreListeSalle::SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources)
{
    ATable.SetSelectionSelonSalles(ARessources);
}

QString TGenreListeSalle::NomFantome(TMonde& AMonde, const TLigne& ALigne)
{
    const QString nom = AMonde.NomSalleSelonLibelles(ALigne.Numero);
    // The name built from the labels wins; the one carried by the row serves only when that lookup
    // comes back empty.
    return nom.isEmpty() ? ALigne.Salle.Nom : nom;
}

bool TGenreListeSalle::RelationValide(TBaseXiOV& ABase, uint32_t ARelation)
{
    TXiRelationRessources* xi = ABase.XiRelationRessources();
    // The order matters: Get is reached only once Existe has accepted the relation. The last test
    // rejects a relation whose room has gone from the base although the relation itself remains.
    return xi->Existe(ARelation) && xi->Get(ARelation).EstExtrait && ABase.XiRessource()->Existe(xi->Get(ARelation).NumeroRessource2);
}

QString TGenreListeSalle::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreSallesSelectionnees());
}

QString TGenreListeSalle::TexteExtraction(const TTable&, TMonde& AMonde)
{
    const uint32_t extraites = NombreRessourcesDeGenre(AMonde.Base(), TypeGenreRessource::Salle, 2);
    const uint32_t salles = NombreRessourcesDeGenre(AMonde.Base(), TypeGenreRessource::Salle, 1);
    // With 3 extracted rooms out of 12 this reads "3 / 12".
    return QStringLiteral("%1 / %2").arg(extraites).arg(salles);
}

// ---- the screen

void TFicheListeSalle::PoserColonnes(bool AConsultation, bool)
{
    const QString hintOcc = Monde().HintOccupation();
    // In consultation only the visibility and publication columns stay editable.
    const auto editable = [AConsultation](TypeColonneSalle AColonne) {
        return !AConsultation || AColonne == CS::ColSalleVisible || AColonne == CS::ColSallePubliable;
    };
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    AjouterColonne(CS::ColSalleCode, 62, QString(), editable(CS::ColSalleCode));
    AjouterColonne(CS::ColSalleNom, 92, QString(), editable(CS::ColSalleNom));
    // The translated hint carries a "%s" placeholder, which QString::arg would not fill, hence the
    // textual replacement. The final false locks the column in both modes, whatever editable would
    // answer.
    AjouterColonne(CS::ColSalleIdentifiant, 62, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), t(u"SupConstSalle")),
                   false);
    AjouterColonne(CS::ColSalleLibelleLong, 250, QString(), editable(CS::ColSalleLibelleLong));
    // The site column exists only when the world shows sites, so later columns have no fixed
    // position: look them up by kind, as PloyerElement does.
    if (Monde().SitesAffiches())
        AjouterColonne(CS::ColSalleSite, 92, t(u"EcrSalleHintSite"), editable(CS::ColSalleSite));
    AjouterColonne(CS::ColSalleFamille, 92, t(u"EcrSalleHintFamille"), editable(CS::ColSalleFamille));
    AjouterColonne(CS::ColSalleEff, 42, t(u"EcrSalleHintEffectif"), editable(CS::ColSalleEff));
    AjouterColonne(CS::ColSalleNb, 42, t(u"EcrSalleHintNBSalle1") + QLatin1Char(' ') + t(u"EcrSalleHintNBSalle2"),
                   editable(CS::ColSalleNb));
    AjouterColonne(CS::ColSalleOccAnnuelle, 42, hintOcc, false);
    AjouterColonne(CS::ColSalleOccPeriode, 42, hintOcc, false);
    AjouterColonne(CS::ColSalleAcces, 45, t(u"EcrSalleHintProprietaire"), editable(CS::ColSalleAcces));
    AjouterColonne(CS::ColSalleProfil, 250, t(u"EcrListeSalleHintProfilUtilisation"), false);
    AjouterColonne(CS::ColSalleVisible, 42, t(u"EcrSalleHintColProfVisible"), true);
    AjouterColonne(CS::ColSallePubliable, 42, t(u"EcrProfesseurHintColProfPublie"), true);
    AjouterColonne(CS::ColSalleEmailResp, 92, t(u"EcrSalleHintEmailResponsable"), editable(CS::ColSalleEmailResp));
    AjouterColonne(CS::ColSalleAccessibleALaReservation, 92,
                   QStringLiteral("Salle accessible aux demandes de réservation faites depuis l'Espace web"),
                   editable(CS::ColSalleAccessibleALaReservation));
    AjouterColonne(CS::ColSalleDocumentJoint, 92, QString(), editable(CS::ColSalleDocumentJoint));
}

// The sort of the printed room list keeps to the columns shown.
void TFicheListeSalle::ApresColonnes()
{
    // Gathers names in enumeration order, not screen order; starting at 1 leaves out the
    // enumerator of value 0.
    std::vector<QString> affichees;
    for (size_t c = 1; c < TColonnesListe<TypeColonneSalle>::Nombre; ++c)
        if (const QString nom = NomColonneSalle(TypeColonneSalle(c)); ColonneMontree(nom))
            affichees.push_back(nom);
    Monde().ReparerTriImpression(affichees);
}

// The eye changes in consultation too.
bool TFicheListeSalle::ColonneModifiable(const TInfoColonneOVListeSalle* AColonne)
{
    // Tested before the mode and the rights, so neither can block it. A null column skips this
    // test and gets the general answer below.
    if (AColonne && AColonne->Genre() == CS::ColSalleVisible)
        return true;
    return !EnConsultation() && Monde().Droit(TypeDroitListeSalle::Modification);
}

void TFicheListeSalle::SupprimerSelectionConfirmee()
{
    // Copied before the deletion because the same relations are needed afterwards to refresh their
    // rows.
    const std::vector<uint32_t> relations = fiche_liste_ressource::VersVecteur(GetSelection());
    if (relations.empty())
        return;
    // When the world reports failure, no row is refreshed.
    if (Monde().SupprimerSalles(relations))
        MettreAJourLignesDe(relations, true);
}

// A group of rooms folds within the button of its name cell.
bool TFicheListeSalle::PloyerElement(const TypeAffichageListeSalle& L, const TListCoord& ACellule, int32_t AX)
{
    const TInfoColonneOVListeSalle* colonne = ColonneAffichee(ACellule.X);
    // A count of 0 or 1 is not a group and never folds; the null test must precede the call to
    // Genre.
    if (L.Salle.NombreSalles <= 1 || !colonne || colonne->Genre() != CS::ColSalleNom)
        return false;
    const QRect rect = FListe->Liste()->CellRect(ACellule.X, ACellule.Y);
    // The right bound is excluded: with a cell starting at 100 and a button margin of 16, AX from
    // 100 to 115 folds and 116 does not.
    if (AX < rect.left() || AX >= rect.left() + colonne->Marges.Bouton)
        return false;
    // Folding goes by the row's number, the refresh by its relation number. Toggle first, so that
    // the refresh sees the new state.
    FTableAffichage->PloyerOuDeployerArticleNumero(L.Numero);
    MettreAJourLignesDe({L.NumeroRelationRessources}, true);
    return true;
}

} // namespace orv
