/*
 * Counts, gathers and hands over the teachers to print. The constructor gives the panel its three
 * counts and reports a base without teachers; at print time RemplirLignes turns the chosen
 * columns, the user's rights and the current selection into rows, then passes them to the
 * printable. Rights, mode and selection are all read from the world, the only state kept here.
 */
#include "screens/impression/listes/FicheImpEnseignantListe.h"

#include "business/parcours/Parcours.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesEnseignantListe.h"
#include "screens/impression/listes/ImprimableEnseignantListe.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <QRect>

namespace orv {

namespace {

using CP = TypeColonneProf;

// The teachers the list shows with and without the not extracted ones.
uint32_t NombreProfesseursListe(const TContexteListesRessources& AContexte, bool AAvecNonExtraits)
{
    // The name column alone is enough, since this table serves only to be counted and is dropped
    // on return.
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(CP::ColProfNom));
    TAffichageListeProfesseur table(CP::ColProfNom, visibles, AContexte);
    table.Initialiser(0, 0, false, AAvecNonExtraits, 0);
    return table.NombreArticlesVisibles();
}

} // namespace

TFicheImpEnseignantListe::TFicheImpEnseignantListe(IMondeImpressionProfesseurs& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                              {QStringLiteral("FicheImpEnseignantListe"),
                               TxtOuDefaut(u"EcrImpEnseignantListeTitreFenetre",
                                           QStringLiteral("Impression de la liste des enseignants")),
                               TypeEnumereListe::ListeImpressionProf, 1},
                              AProprietaire),
      FMonde(AMonde)
{
    const TContexteListesRessources& contexte = FMonde.ContexteTable();
    // The selection is counted from its list of teachers, the two others by building a display
    // table each, so opening the dialog walks the teachers twice.
    Decompter(uint32_t(FMonde.ProfesseursSelectionnes().size()), NombreProfesseursListe(contexte, false),
              NombreProfesseursListe(contexte, true));
    // Only a base without any teacher has nothing to print; teachers not listed yet still open
    // the dialog.
    SignalerAucuneDonnee(NombreRessourcesDeGenre(*contexte.Base, TypeGenreRessource::Professeur, 0) == 0);
}

// Defaulted here because the header only forward-declares the printable and the column manager,
// whose full types are included above.
TFicheImpEnseignantListe::~TFicheImpEnseignantListe() = default;

IPtr<TGestionnaireColonnes> TFicheImpEnseignantListe::CreerGestionnaire()
{
    // The period columns need both the right and the mode: with the mode alone, neither they nor
    // the annual gap are offered.
    return GestionnaireListe(FMonde.Droits().EnseignantsOccConsult, FMonde.ModeCFA());
}

QString TFicheImpEnseignantListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_professeurs3", QStringLiteral("Liste des enseignants"));
}

void TFicheImpEnseignantListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    // ACol counts from 0 and the displayed columns from 1. The name is compared, not the position,
    // because the user can reorder the columns.
    if (AListe->NomColonneAffichee(ACol + 1) != NomColonneProfesseur(CP::ColProfVisible)) {
        TFicheImpressionListe::DessinerTitreColonne(AListe, ACol, ARow, ARect);
        return;
    }
    // The visibility column is told by an eye, centred in its title cell.
    TCanevas& canevas = *AListe->Canevas();
    DessinerTitreOeil(canevas, ARect);
}

void TFicheImpEnseignantListe::RemplirLignes(TTableImpressionProfesseur& ATable)
{
    // The columns the dialog prints are computed in the rows.
    TEnsembleColonnesLignes visibles;
    // A column is computed only if it can be printed at all and the user has kept it.
    for (int32_t c = 1; c < int32_t(TColonnesListe<TypeColonneProf>::Nombre); ++c)
        if (TImprimableEnseignantListe::ColonneImprimable(CP(c)) && ColonneImprimee(NomColonneProfesseur(CP(c))))
            visibles.Inclure(c);
    TOptionsLignesProfesseur options;
    options.Occupation = FMonde.Droits().EnseignantsOccConsult;
    options.ModeCFA = FMonde.ModeCFA();
    options.Presence = FMonde.AffichagePresence();
    // Captures the dialog, so these options must not be used after it is gone.
    options.TextesPeriode = [this](uint32_t AProfesseur) { return FMonde.TextesPeriodeCFA(AProfesseur); };
    // The family selection counts only under family totals: Dupont picked under Titulaires and
    // Vacataires, with Martin under Titulaires, prints as Dupont, Martin, Dupont.
    RemplirTableImpressionProfesseur(ATable, FMonde.ContexteTable(), FMonde.Reglages(), options,
                                     {FMonde.ProfesseursSelectionnes(), FMonde.RelationsSelectionnees(),
                                      FMonde.SelectionParFamille()},
                                     QRVCLImprimante1->ChoixDonnees(), visibles);
    // Comes after the filling, with the same options, so that cell texts agree with the rows.
    Imprimable()->Init(ATable, FMonde.NomFamilleCourante(),
                       TTextesColonnesListeEcran<TypeAffichageListeProfesseur>(FMonde.ListeEcran()), options);
}

} // namespace orv
