// The list of booking requests on a base the program opened: the program started on a copy of
// the reference base with the guest connected, the request display's primary list made through
// the class the program registered: it lists the base's request; the connected user made one of
// its recipients, validating it from its state cell (every question answered Yes) changes its
// state in the base; the recipient chooser, its first unticked row ticked, adds that recipient;
// the menus may process the request until it is validated; made pending without course, its
// row reads no course; a column moved and resized shows so on the next list.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ItemSelecEnVueEssai.h"
#include "screens/testing/BoiteSelectionEssai.h"
#include "app/mondes/demandes/EtatMenusDemandes.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "platform/rtl/Possede.h"
#include "screens/demandes/lignes/AffichageListeDemandeReservation.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"
#include "screens/demandes/liste/FicheListeDemandeReservation.h"
#include "screens/demandes/liste/InfoColonneOVDemandeReservation.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using E = TypeEtatDemandeReservation;

TypeTableauAdministre DestinatairesDe(TBaseXiOV& ABase, uint32_t ADemande)
{
    TypeEnsembleGenreAdministre genres;
    genres.Inclure(TypeGenreAdministre::Grp);
    genres.Inclure(TypeGenreAdministre::User);
    return ABase.XiRelationDemandeReservationDestinataire()->ListeDestinataire(ADemande, genres);
}

} // namespace

TEST(DemandesReservationBaseOuverte, LaListeValideEtTransfereLaDemandeDeLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetAffichageEtatListeDemandeReservation(0x0F);
        parametres->SetAffichageDestinataireDemandeReservation(TypeAffichageDestinataireDemandeReservation::add_Toutes);

        QWidget ecran;
        ecran.resize(1200, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeDemandeReservation::NomClasse), &ecran));
        auto* liste = dynamic_cast<TFicheListeDemandeReservation*>(cadre.get());
        ASSERT_NE(liste, nullptr) << "l'affichage montre encore le cadre provisoire";
        liste->InitialiserListe();
        QRect r = ecran.rect();
        liste->RetaillerAffichage(nullptr, r);
        TAffichageListeDemandeReservation* table = liste->TableAffichage();
        ASSERT_NE(table, nullptr);
        const std::vector<uint32_t> demandes = table->GetListeDemandeReservation();
        ASSERT_FALSE(demandes.empty()) << "the reference base has a request";
        const uint32_t demande = demandes.front();
        TypeDemandeReservation avant = ABase.XiDemandeReservation()->Get(demande);

        // The guest becomes a recipient of a pending request.
        const uint32_t moi = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        ASSERT_NE(moi, 0u);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            avant.EtatDemande = E::tdrDemandeAttente;
            ABase.XiDemandeReservation()->ModifierCS(demande, avant);
            if (ABase.XiRelationDemandeReservationDestinataire()->NumeroRelationDestinataires(
                    demande, TypeAdministre{TypeGenreAdministre::User, moi}) == 0) {
                TypeRelationDemandeReservationDestinataire d;
                d.NumeroDemandeReservation = demande;
                d.Destinataire = TypeAdministre{TypeGenreAdministre::User, moi};
                (void)ABase.XiRelationDemandeReservationDestinataire()->CreerCS(d);
            }
            t->Commit();
        }
        liste->MettreAJourLignesDe({demande}, false);
        TypeAffichageListeDemandeReservation ligne;
        ASSERT_TRUE(table->GetIndexTri(table->RangDuNumero(demande), ligne));
        ASSERT_TRUE(ligne.EstModifiable) << "the guest is one of its recipients";
        // The menus may process it, not cancel it (the guest did not make it).
        TEtatMenusDemandes menus = EtatMenusDemandes(ABase, {demande});
        EXPECT_TRUE(menus.DemandesModifiables);
        EXPECT_TRUE(menus.UneDemandeSelectionnee);
        // The request's row and the grid place of a column of the list, as the user sees them.
        const uint32_t rangee = table->RangDuNumero(demande);
        const auto colonneAffichee = [&](TypeColonneDemandeReservation AColonne) {
            TOzMStringList& grille = *liste->Liste()->Liste();
            return grille.PositionAfficheeColonne(grille.NumeroColonneParNom(NomColonneDemande(AColonne))) - 1;
        };
        // On show as the display shows it, so that its cells take clicks.
        liste->AfficherDansParent(&ecran);
        ecran.show();
        QApplication::processEvents();

        // The recipient chooser: its first row ticked, then validated.
        const TypeTableauAdministre destinatairesAvant = DestinatairesDe(ABase, demande);
        const auto parmi = [](const TypeTableauAdministre& AListe, const TypeAdministre& A) {
            return std::any_of(AListe.begin(), AListe.end(), [&A](const TypeAdministre& B) {
                return A.Genre == B.Genre && A.NumeroAdministre == B.NumeroAdministre;
            });
        };
        int lignesChooser = 0;
        {
            // The chooser the double click opens.
            QObject garde;
            test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
                lignesChooser = ABoite.NbChoix();
                for (int32_t i = 0; i < ABoite.NbChoix(); ++i)
                    if (ABoite.EtatCoche(i) == TypeEtatCoche::cEtatDecoche) {
                        test::CliquerItemEnVue(&ABoite, i);
                        break;
                    }
                test::CliquerBouton(*ABoite.BoutonValider());
            });
            test::DoubleCliquerCellule(*liste->Liste(), colonneAffichee(TypeColonneDemandeReservation::ColDestinataireDR), rangee);
        }
        EXPECT_GT(lignesChooser, 0) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        // The ticked candidate is a recipient now (and a recipient who no longer administers nor
        // modifies under the profile went with that addition).
        const TypeTableauAdministre destinatairesApres = DestinatairesDe(ABase, demande);
        EXPECT_TRUE(std::any_of(destinatairesApres.begin(), destinatairesApres.end(),
                                [&](const TypeAdministre& A) { return !parmi(destinatairesAvant, A); }))
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(parmi(destinatairesApres, TypeAdministre{TypeGenreAdministre::User, moi}));

        // Validated from its state cell, every question answered Yes.
        test::DoubleCliquerCellule(*liste->Liste(), colonneAffichee(TypeColonneDemandeReservation::ColEtatDR), rangee);
        const TypeDemandeReservation apres = ABase.XiDemandeReservation()->Get(demande);
        EXPECT_EQ(int(apres.EtatDemande), int(E::tdrDemandeValidee))
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        menus = EtatMenusDemandes(ABase, {demande});
        EXPECT_FALSE(menus.DemandesModifiables) << "processed";
        EXPECT_FALSE(menus.DemandesAnnulables);

        // A pending request without course: its row reads no course, its course texts are empty.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeDemandeReservation d = ABase.XiDemandeReservation()->Get(demande);
            d.EtatDemande = E::tdrDemandeAttente;
            d.NumeroCours = 0;
            d.HistoriqueCours = 0;
            ABase.XiDemandeReservation()->ModifierCS(demande, d);
            t->Commit();
        }
        liste->MettreAJourLignesDe({demande}, false);
        ASSERT_TRUE(table->GetIndexTri(table->RangDuNumero(demande), ligne));
        EXPECT_TRUE(ligne.StrDuree.isEmpty());
        EXPECT_TRUE(ligne.StrCreneau.isEmpty());
        EXPECT_TRUE(ligne.DureeEtPlace.empty());
        EXPECT_TRUE(ligne.SallesAffectees.isEmpty());
        EXPECT_EQ(ligne.CompareDemandeCoursSalle, 0);

        // A column moved on the list goes to the catalogue: the next list shows it in its place.
        // Moved and resized by the grid's own calls: the skinned lists leave the mouse no column
        // dragging nor sizing (their grid options), the column dialog orders them for the user.
        TOzMStringList* colonnes = liste->Liste()->Liste();
        const int32_t derniere = colonnes->ColCount() - 1;
        const QString deplacee = colonnes->NomColonneAffichee(derniere);
        ASSERT_FALSE(deplacee.isEmpty());
        const int32_t positionAvant = colonnes->PositionOrdreColonneParNom(deplacee);
        colonnes->DeplacerColonneParNom(deplacee, 1); // order positions count from 1
        const int32_t position = colonnes->PositionOrdreColonneParNom(deplacee);
        ASSERT_NE(position, positionAvant);
        ASSERT_TRUE(liste->Liste()->OnColumnMoved);
        liste->Liste()->OnColumnMoved(liste->Liste(), derniere, 1);
        // And a column resized keeps its new width.
        const int32_t numero = liste->Liste()->NumeroColonneParNom(deplacee);
        ASSERT_GT(numero, 0);
        const int32_t largeur = liste->Liste()->LargeurColonne(numero) + 37;
        liste->Liste()->ModifierLargeurColonne(numero, largeur);
        ASSERT_TRUE(liste->Liste()->SurTailleColonneChangee);
        liste->Liste()->SurTailleColonneChangee(liste->Liste(), numero);
        // The printed list's sort column, on a shown column, is the user's setting: the next list
        // keeps it.
        TypeColonneDemandeReservation triImpression = TypeColonneDemandeReservation::ColDateDR;
        ASSERT_TRUE(ColonneDemandeDeNom(deplacee, triImpression));
        parametres->TriImpression.ChampsImpressionListeDemandeReservation = uint8_t(triImpression);
        liste->Retirer();
        cadre.reset();
        Possede<QWidget> cadreSuivant(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeDemandeReservation::NomClasse), &ecran));
        auto* suivante = dynamic_cast<TFicheListeDemandeReservation*>(cadreSuivant.get());
        ASSERT_NE(suivante, nullptr);
        suivante->InitialiserListe();
        EXPECT_EQ(suivante->Liste()->Liste()->PositionOrdreColonneParNom(deplacee), position);
        EXPECT_EQ(suivante->Liste()->LargeurColonne(suivante->Liste()->NumeroColonneParNom(deplacee)), largeur);
        EXPECT_EQ(parametres->TriImpression.ChampsImpressionListeDemandeReservation, uint8_t(triImpression));
        cadreSuivant.reset();

        ReinitialiserInfosListes();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
