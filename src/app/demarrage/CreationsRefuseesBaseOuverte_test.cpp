// A creation row of the teacher and room lists refused, on a base the program opened: a refusal
// of the service that is not a duplicate (a teacher or room service that refuses for lack of
// rights stands in the open base's service list for the time of the input) is told once with the
// service's reason and makes nothing; the key of a resource of the base typed again is told with
// the list's own duplicate text.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "business/services/ServicesRessources.h"
#include "business/testing/ServicesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The service of interface I in the open base's list replaced by a fake that refuses every call
// for lack of rights; the program's service comes back when this goes.
template <class I>
class TServiceRefusant
{
public:
    TServiceRefusant(TBaseXiOV& ABase, test::TComportementServiceEssai& AFaux) : FListe(*ABase.ListeProxies())
    {
        FAncien = FListe.DonnerProxy(I::IID);
        AFaux.Levee = test::TypeLevee::RefusDroits;
        FProxy = CreerPartage<TProxyServiceLocal>();
        FProxy->SetService(I::IID);
        FProxy->SetServiceImpl(&AFaux);
        FListe.DefinirProxy(I::IID, FProxy.get());
    }
    ~TServiceRefusant() { FListe.DefinirProxy(I::IID, FAncien.get()); }
    TServiceRefusant(const TServiceRefusant&) = delete;
    TServiceRefusant& operator=(const TServiceRefusant&) = delete;

private:
    TListeProxiesServicesInvocables& FListe;
    IPtr<IProxyServiceInvocable> FAncien;
    IPtr<TProxyServiceLocal> FProxy;
};

// The first resource of the kind with a name: its key (name, first name, code) is one a creation
// may not repeat.
TypeRessource PremiereRessourceNommee(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre == AGenre && !r.Nom.isEmpty())
            return r;
    }
    return TypeRessource();
}

uint32_t NombreDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    uint32_t n = 0;
    for (uint32_t r : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(r).Genre == AGenre)
            ++n;
    return n;
}

template <class F, class C>
int32_t ColonneDe(F& AFiche, C AGenre)
{
    for (int32_t c = 0; c < AFiche.Liste()->Liste()->ColCount(); ++c)
        if (auto* col = AFiche.ColonneAffichee(c); col && col->Genre() == AGenre)
            return c;
    return -1;
}

// The list frame the program registered under its class name, laid out and filled.
template <class F>
F* ListeMontree(QWidget& AEcran, std::unique_ptr<QWidget>& ACadre, test::TFinListeProgramme& AFin, TypeGenreListe AGenre)
{
    ACadre.reset(TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(F::NomClasse), &AEcran));
    auto* fiche = dynamic_cast<F*>(ACadre.get());
    if (!fiche)
        return nullptr;
    AFin.Garde = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(fiche)));
    DefinirAffichageListeDuGenre(SelectionsDesListes()[size_t(AGenre)], AFin.Garde);
    QRect r(0, 0, 1000, 600);
    fiche->RetaillerAffichage(nullptr, r);
    AEcran.show();
    fiche->show();
    fiche->InitialiserListe();
    fiche->ActualiserListe();
    return fiche;
}

// Types the texts on the creation row, one column after the other.
template <class F>
void SaisirSurLigneDeCreation(F& AFiche, const std::vector<std::pair<int32_t, QString>>& ASaisies)
{
    TOzMStringList& grille = *AFiche.Liste()->Liste();
    for (const auto& [colonne, texte] : ASaisies) {
        QTimer sonde;
        test::RepondreSaisiesListe(sonde, {texte});
        grille.ModeState = AvecCreation;
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        AFiche.ColonneAffichee(colonne)->AppliquerProcedureEdition(colonne, grille.FixedRows() - 1, touche, continuer);
        grille.ModeState = 0;
    }
}

} // namespace

TEST(CreationsRefuseesBaseOuverte, LEnseignantRefuseDitLaRaisonDuServiceOuLeDoublon)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    QStringList messagesRefus, messagesDoublon;
    uint32_t avant = 0, apresRefus = 0, apresDoublon = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        std::unique_ptr<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = ListeMontree<TFicheListeProfesseur>(ecran, cadre, fin, TypeGenreListe::GL_Professeur);
        ASSERT_NE(fiche, nullptr);
        const int32_t colNom = ColonneDe(*fiche, TypeColonneProf::ColProfNom);
        const int32_t colPrenom = ColonneDe(*fiche, TypeColonneProf::ColProfPrenom);
        ASSERT_GE(colNom, 0);
        ASSERT_GE(colPrenom, 0);
        avant = NombreDeGenre(ABase, TypeGenreRessource::Professeur);

        programme.Messages.clear();
        {
            test::TServicesEssai faux;
            const TServiceRefusant<IServiceProfesseur> refus(ABase, *faux.Professeur);
            SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Refuse Essai")}, {colPrenom, QStringLiteral("Jean")}});
        }
        messagesRefus = programme.Messages;
        apresRefus = NombreDeGenre(ABase, TypeGenreRessource::Professeur);

        const TypeRessource existant = PremiereRessourceNommee(ABase, TypeGenreRessource::Professeur);
        ASSERT_FALSE(existant.Nom.isEmpty());
        fiche->TableAffichage()->ProfSaisi() = TypeRessource();
        fiche->TableAffichage()->ProfSaisi().Code = existant.Code;
        programme.Messages.clear();
        SaisirSurLigneDeCreation(*fiche, {{colNom, existant.Nom}, {colPrenom, existant.Prenom}});
        messagesDoublon = programme.Messages;
        apresDoublon = NombreDeGenre(ABase, TypeGenreRessource::Professeur);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(verifie);
    EXPECT_EQ(messagesRefus, QStringList{QStringLiteral("Droits insuffisants")}) << "the service's reason, once";
    EXPECT_EQ(apresRefus, avant);
    EXPECT_EQ(messagesDoublon, QStringList{Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")});
    EXPECT_EQ(apresDoublon, avant);
}

TEST(CreationsRefuseesBaseOuverte, LaSalleRefuseeDitLaRaisonDuServiceOuLeDoublon)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    QStringList messagesRefus, messagesDoublon;
    uint32_t avant = 0, apresRefus = 0, apresDoublon = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        std::unique_ptr<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* fiche = ListeMontree<TFicheListeSalle>(ecran, cadre, fin, TypeGenreListe::GL_Salle);
        ASSERT_NE(fiche, nullptr);
        const int32_t colNom = ColonneDe(*fiche, TypeColonneSalle::ColSalleNom);
        ASSERT_GE(colNom, 0);
        avant = NombreDeGenre(ABase, TypeGenreRessource::Salle);

        programme.Messages.clear();
        {
            test::TServicesEssai faux;
            const TServiceRefusant<IServiceSalle> refus(ABase, *faux.Salle);
            SaisirSurLigneDeCreation(*fiche, {{colNom, QStringLiteral("Salle Refusee")}});
        }
        messagesRefus = programme.Messages;
        apresRefus = NombreDeGenre(ABase, TypeGenreRessource::Salle);

        const TypeRessource existante = PremiereRessourceNommee(ABase, TypeGenreRessource::Salle);
        ASSERT_FALSE(existante.Nom.isEmpty());
        fiche->TableAffichage()->SalleSaisie() = TypeRessource();
        fiche->TableAffichage()->SalleSaisie().Code = existante.Code;
        programme.Messages.clear();
        SaisirSurLigneDeCreation(*fiche, {{colNom, existante.Nom}});
        messagesDoublon = programme.Messages;
        apresDoublon = NombreDeGenre(ABase, TypeGenreRessource::Salle);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(verifie);
    EXPECT_EQ(messagesRefus, QStringList{QStringLiteral("Droits insuffisants")}) << "the service's reason, once";
    EXPECT_EQ(apresRefus, avant);
    EXPECT_EQ(messagesDoublon, QStringList{Txt_(u"EcrSalleRessourceExistante")});
    EXPECT_EQ(apresDoublon, avant);
}
