// The SMS-template list offscreen over the real skinned list and a fake of its world: the filter
// with and without students managed one by one, the title rows that never select, the deletion
// (an absence's template refused with its name, a declined confirmation keeps it), the creation
// from the creation row (label limit, kind pick-list, default of a new group, the first default
// kept), the rename refused by the service, the default made single in its group, the user
// without the right, and the reference picture.

#include "screens/messagerie/modeles/FicheListeSMS.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "screens/messagerie/modeles/testing/EcranListeModelesEssai.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using Col = TypeColonneCourrier;

class FicheListeSMSEssai : public ::testing::Test,
                           protected test::TEcranListeModelesEssai<TFicheListeSMS, TInfoColonneOVListeSMS>
{
protected:
    FicheListeSMSEssai()
    {
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupAffSMSTypePourEnseignants"), QStringLiteral("SMS pour les enseignants")},
             {QStringLiteral("SupAffSMSTypePourEtudiants"), QStringLiteral("SMS pour les étudiants")},
             {QStringLiteral("SupAffSMSTypePourParents"), QStringLiteral("SMS pour les parents")},
             {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
             {QStringLiteral("EcrListeSMSTousLesSMSTypes"), QStringLiteral("Tous les SMS types")},
             {QStringLiteral("SupConstSMSTypes"), QStringLiteral("SMS types")},
             {QStringLiteral("SupConstNouveau1"), QStringLiteral("Nouveau")},
             {QStringLiteral("ConstEtudiantAbsence"), QStringLiteral("Etudiant (absence)")},
             {QStringLiteral("ConstParentAbsence"), QStringLiteral("Parent (absence)")},
             {QStringLiteral("EcrListeSMSUtiliseAbsences"), QStringLiteral("utilisé : %s")},
             {QStringLiteral("EcrListeCourrierSuppressionImpossible"), QStringLiteral("Suppression impossible !")},
             {QStringLiteral("AffichageSMSTypeConfirmezSuppression"), QStringLiteral("supprimer %s ?")},
             {QStringLiteral("SupConstCe_nom_est_déjà_dans_la_liste.10"), QStringLiteral("Ce nom est déjà dans la liste.")}}));
        Rentree = M.SMS("Rentrée", G::GIM_Enseignant, CM::CM_Divers, "La rentrée est lundi", true);
        Info = M.SMS("Info", G::GIM_Etudiant, CM::CM_Divers, "Information");
        Retard = M.SMS("Retard", G::GIM_Parent, CM::CM_Absence, "Votre enfant est en retard", true);
        Reunion = M.SMS("Réunion", G::GIM_Parent, CM::CM_Divers, "Réunion ce soir");
        Autre = M.SMS("Autre produit", G::GIM_Enseignant, CM::CM_Divers, "", false, {TypeProduitSarvex::PSX_OZM});
    }
    TFicheListeSMS& Ouvrir() { return OuvrirDeTaille(360, 500); }
    // The kind of that rank picked from the combo's list, on the list shown.
    void ChoisirGenre(int ARang)
    {
        Fiche->window()->resize(Fiche->size());
        Fiche->window()->show();
        Fiche->show();
        test::ChoisirDansLaListe(*Fiche->ComboSMSType(), ARang);
        ASSERT_EQ(Fiche->ComboSMSType()->currentIndex(), ARang);
    }
    TTableAffSMSTypeOV& Table() { return *Fiche->TableSMSType(); }
    uint32_t Rang(G AGenre, uint32_t ANumero) { return Table().NumeroLigneExtraite(int32_t(AGenre), ANumero); }
    void Selectionner(G AGenre, uint32_t ANumero)
    {
        if (!Fiche->isVisible()) {
            Fiche->window()->show();
            Fiche->show();
            QApplication::processEvents();
        }
        test::CliquerLigne(*Fiche->Liste(), Rang(AGenre, ANumero));
    }
    void Editer(int32_t ARow) { EditerLibelleALaLigne(ARow); }
    // The shown lines, kind titles between brackets, category titles between braces.
    QStringList Lignes()
    {
        QStringList r;
        TypeAffSMSType l;
        for (uint32_t i = 1; i <= Table().NombreExtraits() && Table().TryGetSMSTypeDeLigne(i, l); ++i)
            r << (l.LigneCumul ? QStringLiteral("[%1]").arg(l.Libelle)
                  : l.LigneCumulModele ? QStringLiteral("{%1}").arg(l.Libelle)
                                       : l.Libelle);
        return r;
    }

    uint32_t Rentree = 0, Info = 0, Retard = 0, Reunion = 0, Autre = 0;
};

TEST_F(FicheListeSMSEssai, LeFiltreSuitLaGestionParEleves)
{
    struct Cas
    {
        bool ParEleves;
        int32_t FiltreGarde;
        int32_t Lignes;
        int32_t Choisie;
        QStringList Attendus;
    };
    const QStringList enseignants{QStringLiteral("[SMS pour les enseignants]"), QStringLiteral("{Divers}"), QStringLiteral("Rentrée")};
    for (const Cas& c : {// A stored parents' filter without students managed one by one: the last entry.
                         Cas{false, 3, 2, 1, enseignants}, Cas{false, 0, 2, 0, enseignants},
                         Cas{true, 3, 4, 3,
                             {QStringLiteral("[SMS pour les parents]"), QStringLiteral("{Divers}"), QStringLiteral("Réunion"),
                              QStringLiteral("{Absence}"), QStringLiteral("Retard")}}}) {
        Fermer();
        M.ParEleves = c.ParEleves;
        M.FiltreSMS = c.FiltreGarde;
        Ouvrir();
        EXPECT_EQ(Fiche->ComboSMSType()->count(), c.Lignes) << c.ParEleves << c.FiltreGarde;
        EXPECT_EQ(Fiche->ComboSMSType()->currentIndex(), c.Choisie) << c.ParEleves << c.FiltreGarde;
        EXPECT_EQ(Lignes(), c.Attendus) << c.ParEleves << c.FiltreGarde;
        EXPECT_EQ(M.ListeSMS(), Fiche);
        EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_SMS);
    }
    // Another product's template is counted nowhere.
    ChoisirGenre(0);
    EXPECT_EQ(M.FiltreSMS, 0) << "the choice is kept in the user's settings";
    EXPECT_EQ(Table().NombreSMSTypeTotal(), 4u);
    EXPECT_EQ(Fiche->Liste()->LibelleExtraction().Caption(), QStringLiteral("4 / 4"));

    // The selected template stays selected while its kind is shown, and goes with it.
    Selectionner(G::GIM_Parent, Reunion);
    ChoisirGenre(3);
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Reunion);
    ChoisirGenre(1);
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), 0u);
    Fermer();
    EXPECT_EQ(M.ListeSMS(), nullptr);
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

TEST_F(FicheListeSMSEssai, UnTitreNeSeSelectionneJamaisEtLEditeurSuit)
{
    M.ParEleves = true;
    Ouvrir();
    EXPECT_FALSE(Fiche->ListeSMSSurRequeteSelection(Ligne(1))) << "the teachers' title row";
    EXPECT_FALSE(Fiche->ListeSMSSurRequeteSelection(Ligne(2))) << "a category's title row";
    EXPECT_TRUE(Fiche->ListeSMSSurRequeteSelection(Ligne(Rang(G::GIM_Enseignant, Rentree))));

    const int32_t avant = M.Rafraichissements;
    // Set in code: no click selects a title row (the list refuses it); the handler must drop one.
    Fiche->Liste()->AjouterSelection(1);
    Fiche->ListeSMSSurSelection();
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), 0u);
    EXPECT_EQ(Fiche->Liste()->NombreLignesSelectionnees(), 0) << "the title row is dropped";
    Selectionner(G::GIM_Parent, Retard);
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Retard);
    EXPECT_EQ(Fiche->GenreSMSTypeSelectionne(), int32_t(G::GIM_Parent));
    EXPECT_EQ(Fiche->GetSelection().CopierVersTableau(), std::vector<uint32_t>{Retard});
    EXPECT_GT(M.Rafraichissements, avant) << "the editor follows the selection";

    // A template gone since the list was built: told, refused.
    M.ModelesSMSEnMemoire.erase(Info);
    EXPECT_FALSE(Fiche->ListeSMSSurRequeteSelection(Ligne(Rang(G::GIM_Etudiant, Info))));
    EXPECT_EQ(M.Messages.size(), 1);
}

TEST_F(FicheListeSMSEssai, SupprimerUnSMSType)
{
    M.ParEleves = true;
    M.AbsencesSMS.insert(Retard);
    Ouvrir();
    // Used by an absence: refused, named with its category, nothing asked.
    Selectionner(G::GIM_Parent, Retard);
    Fiche->SupprimerSMSType();
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("utilisé : Retard (Absence)")});
    EXPECT_EQ(M.TitresMessages, QStringList{QStringLiteral("Suppression impossible !")});
    EXPECT_TRUE(M.Questions.isEmpty());
    EXPECT_TRUE(M.SMSTypeExiste(Retard));

    // Declined: kept; confirmed: deleted, the selection cleared, the rows rebuilt.
    Selectionner(G::GIM_Parent, Reunion);
    M.Reponses = {false, true};
    Fiche->SupprimerSMSType();
    EXPECT_EQ(M.Questions, QStringList{QStringLiteral("supprimer Réunion (Parent) ?")});
    EXPECT_TRUE(M.SMSTypeExiste(Reunion));
    Fiche->SupprimerSMSType();
    EXPECT_FALSE(M.SMSTypeExiste(Reunion));
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), 0u);
    EXPECT_EQ(Rang(G::GIM_Parent, Reunion), 0u);
    EXPECT_FALSE(Lignes().contains(QStringLiteral("Réunion")));

    // The context menu deletes too, and offers nothing while a cell is edited.
    Fiche->CreerDefautPopupListe();
    Fiche->RemplirMenuContextuel();
    EXPECT_EQ(Fiche->Liste()->PopupContextuel()->actions().size(), 1);
    Fiche->Liste()->Liste()->EnEdition = true;
    Fiche->RemplirMenuContextuel();
    EXPECT_TRUE(Fiche->Liste()->PopupContextuel()->actions().isEmpty());
    Fiche->Liste()->Liste()->EnEdition = false;
}

TEST_F(FicheListeSMSEssai, CreerParLaLigneDeCreation)
{
    M.ParEleves = true;
    Ouvrir();
    ASSERT_NE(Colonne(Col::ColCourrierLibelle), nullptr);
    EXPECT_EQ(Fiche->Liste()->Liste()->FixedRows(), 2) << "the creation row";

    // Cancelled kind: nothing made; every kind shown with the absence choices.
    M.TexteSaisi = QStringLiteral("Sortie  ");
    EditerLigneDeCreation();
    EXPECT_TRUE(M.SaisieObligatoire);
    EXPECT_EQ(M.LongueurMaxSaisie, LongueurMaxLibelleSMSType);
    EXPECT_EQ(M.GenresSMSProposes, (QStringList{QStringLiteral("Enseignant"), QStringLiteral("Etudiant"),
                                                 QStringLiteral("Etudiant (absence)"), QStringLiteral("Parent"),
                                                 QStringLiteral("Parent (absence)")}));
    EXPECT_EQ(M.ModelesSMSEnMemoire.size(), 5u);

    struct Cas
    {
        size_t Choix;
        G Genre;
        CM Categorie;
        bool ParDefaut;
    };
    // A students' absence template opens its group: it becomes its default; a second parents'
    // absence template leaves "Retard" the default of its group.
    for (const Cas& c : {Cas{2, G::GIM_Etudiant, CM::CM_Absence, true}, Cas{4, G::GIM_Parent, CM::CM_Absence, false}}) {
        M.GenreSMSChoisi = c.Choix;
        M.TexteSaisi = QStringLiteral("Absence %1").arg(c.Choix);
        EditerLigneDeCreation();
        const uint32_t cree = M.DernierSMS;
        const TypeSMSType s = M.SMSType(cree);
        EXPECT_EQ(s.Libelle, M.TexteSaisi);
        EXPECT_EQ(s._GenreDestinataire, int32_t(c.Genre));
        EXPECT_EQ(s._Categorie, int32_t(c.Categorie));
        EXPECT_TRUE(s.Texte.isEmpty());
        EXPECT_EQ(s._OptionsVisibilite, 1u) << "students' visibility";
        EXPECT_EQ(s.ProposeParDefaut, c.ParDefaut) << c.Choix;
        EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), cree) << "the new template selected";
    }
    EXPECT_TRUE(M.SMSType(Retard).ProposeParDefaut);

    // The label taken in its kind: the beep and the alert, nothing made.
    M.Journal.clear();
    EditerLigneDeCreation();
    EXPECT_EQ(M.Bips, 1);
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Ce nom est déjà dans la liste.")});

    // The teachers alone shown: no pick-list, a teachers' "Divers" template.
    ChoisirGenre(1);
    M.GenresSMSProposes.clear();
    M.GenreSMSChoisi.reset();
    M.TexteSaisi = QStringLiteral("Conseil");
    EditerLigneDeCreation();
    EXPECT_TRUE(M.GenresSMSProposes.isEmpty());
    EXPECT_EQ(M.SMSType(M.DernierSMS)._GenreDestinataire, int32_t(G::GIM_Enseignant));
    EXPECT_EQ(M.SMSType(M.DernierSMS)._Categorie, int32_t(CM::CM_Divers));
    EXPECT_EQ(M.SMSType(M.DernierSMS)._OptionsVisibilite, 0u);
}

TEST_F(FicheListeSMSEssai, RenommerEtRendreParDefaut)
{
    M.ParEleves = true;
    Ouvrir();
    // Renamed from its label cell.
    M.TexteSaisi = QStringLiteral("Réunion parents");
    Editer(Ligne(Rang(G::GIM_Parent, Reunion)));
    EXPECT_EQ(M.TextesProposes.back(), QStringLiteral("Réunion"));
    EXPECT_EQ(M.SMSType(Reunion).Libelle, QStringLiteral("Réunion parents"));
    EXPECT_NE(Rang(G::GIM_Parent, Reunion), 0u);
    // A label the service refuses: told, unchanged.
    M.TexteSaisi = QStringLiteral("Retard");
    Editer(Ligne(Rang(G::GIM_Parent, Reunion)));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("Ce nom est déjà dans la liste.")});
    EXPECT_EQ(M.SMSType(Reunion).Libelle, QStringLiteral("Réunion parents"));
    // A title row never edits.
    const int32_t saisies = M.NombreSaisies;
    Editer(Ligne(1));
    EXPECT_EQ(M.NombreSaisies, saisies);

    // The default of a group is single.
    const uint32_t autreRetard = M.SMS("Retard 2", G::GIM_Parent, CM::CM_Absence);
    Fiche->ActualiserListe();
    EXPECT_FALSE(Colonne(Col::ColCourrierLibelle)->RendreParDefaut(Retard)) << "already the default";
    EXPECT_TRUE(Colonne(Col::ColCourrierLibelle)->RendreParDefaut(autreRetard));
    EXPECT_TRUE(M.SMSType(autreRetard).ProposeParDefaut);
    EXPECT_FALSE(M.SMSType(Retard).ProposeParDefaut);
    EXPECT_FALSE(M.SMSType(Reunion).ProposeParDefaut) << "another group is left alone";

    // The service refuses to take the group's default off: told once, and no second default.
    M.Messages.clear();
    M.Journal.clear();
    M.RefusSMS = QStringLiteral("base en lecture seule");
    EXPECT_FALSE(Colonne(Col::ColCourrierLibelle)->RendreParDefaut(Retard));
    EXPECT_EQ(M.Messages, QStringList{QStringLiteral("base en lecture seule")});
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("DefautSMS:%1:1").arg(Retard)));
    M.RefusSMS.clear();
}

TEST_F(FicheListeSMSEssai, SansLeDroitNiCreationNiModification)
{
    M.Droit = false;
    Ouvrir();
    EXPECT_EQ(Fiche->Liste()->Liste()->FixedRows(), 1);
    EXPECT_EQ(Fiche->Liste()->Liste()->OzMOptions() & (AvecCreation | AvecModification | AvecSuppression), 0u);
    EXPECT_FALSE(Colonne(Col::ColCourrierLibelle)->Editable);
    Selectionner(G::GIM_Enseignant, Rentree);
    EXPECT_EQ(Fiche->NumeroSMSTypeSelectionne(), Rentree) << "the templates are still shown and selected";
    M.Reponses = {true};
    Fiche->SupprimerSMSType();
    EXPECT_TRUE(M.SMSTypeExiste(Rentree));
    EXPECT_TRUE(M.Questions.isEmpty());
}

TEST_F(FicheListeSMSEssai, ImageDeReference)
{
    M.ParEleves = true;
    Ouvrir();
    DefinirGenreListeCourant(TypeGenreListe::GL_SMS);
    TypeInfoRetaillage info;
    QRect r(0, 0, 360, 420);
    Fiche->RetaillerAffichage(&info, r);
    Selectionner(G::GIM_Parent, Retard);
    Fiche->show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("liste_sms")));
}

} // namespace
} // namespace orv
