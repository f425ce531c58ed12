// The time grid, the configuration and the teacher-status thresholds held by a single-file base:
// their changes journalled as commands and replayed when another process reads the file, undone
// by a base transaction, kept out of the journal by a base that does not save its modifications,
// and a journalled command that carries a refused grid failing the reading of the base.

#include "core/serialisation/Erreur.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/Module.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const QString KBlocTempsEnBase = QStringLiteral("PARAMTEMPS");
const QString KBlocConfigurationEnBase = QStringLiteral("PARAMCONFIG");
const QString KBlocStatutsEnBase = QStringLiteral("PARAMSTATUTENS");

class TBaseXiParametresEnFichier : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* Statuts = nullptr;

protected:
    void InstancierParametresBase() override
    {
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        Statuts = static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    void InstancierTables() override {}
};

// Stored forms of the three blocks, as a stored layout writes them: every field, so that a
// rollback backup restores the whole block. The time grid checks the grid it has read.
class TNetTempsEnFichier : public TNetParametresBase
{
public:
    TNetTempsEnFichier(TNetBase* ANetBase, TParametresTemps* ABloc)
        : TNetParametresBase(ANetBase, ABloc, KBlocTempsEnBase), FBloc(ABloc)
    {
    }
    void Ecrire(IFormatter* F) override
    {
        TNetParametresBase::Ecrire(F);
        F->WriteTDateTime(FBloc->FPremiereDate);
        F->WriteCardinal(uint32_t(FBloc->FDomaineVerrouillage.FValeur));
        F->WriteCardinal(uint32_t(FBloc->FDomaineVerrouillage.FValeur >> 32));
        F->WriteBool(FBloc->FClotureAutomatique);
        F->WriteCardinal(TJourOV::EnsembleJoursOVEnCardinal(FBloc->FJoursOuvres->Valeur()));
        F->WriteTDateTime(FBloc->FDateMajSMS);
        F->WriteCardinal(FBloc->FPlacesParJour);
        F->WriteCardinal(FBloc->FHeuresParJour);
    }
    void Lire(IFormatter* F) override
    {
        TNetParametresBase::Lire(F);
        uint32_t bas = 0, haut = 0, jours = 0;
        F->ReadTDateTime(FBloc->FPremiereDate);
        F->ReadCardinal(bas);
        F->ReadCardinal(haut);
        FBloc->FDomaineVerrouillage.FValeur = uint64_t(haut) << 32 | bas;
        F->ReadBool(FBloc->FClotureAutomatique);
        F->ReadCardinal(jours);
        FBloc->FJoursOuvres->SetValeur(TJourOV::CardinalEnEnsembleJoursOV(jours));
        F->ReadTDateTime(FBloc->FDateMajSMS);
        F->ReadCardinal(FBloc->FPlacesParJour);
        F->ReadCardinal(FBloc->FHeuresParJour);
        FBloc->VerifierGrille();
    }

private:
    TParametresTemps* FBloc;
};

class TNetConfigurationEnFichier : public TNetParametresBase
{
public:
    TNetConfigurationEnFichier(TNetBase* ANetBase, TParametresConfiguration* ABloc)
        : TNetParametresBase(ANetBase, ABloc, KBlocConfigurationEnBase), FBloc(ABloc)
    {
    }
    void Ecrire(IFormatter* F) override
    {
        TNetParametresBase::Ecrire(F);
        for (bool* b : Booleens())
            F->WriteBool(*b);
        F->WriteString(FBloc->FNomEtablissementZIR);
        F->WriteString(FBloc->FNomFichierCompletHTML->FNomComplet);
        F->WriteCardinal(FBloc->FJoursConservationJournaux);
        F->WriteString(FBloc->FIndicatifSMSDefaut);
    }
    void Lire(IFormatter* F) override
    {
        TNetParametresBase::Lire(F);
        for (bool* b : Booleens())
            F->ReadBool(*b);
        F->ReadString(FBloc->FNomEtablissementZIR);
        F->ReadString(FBloc->FNomFichierCompletHTML->FNomComplet);
        F->ReadCardinal(FBloc->FJoursConservationJournaux);
        F->ReadString(FBloc->FIndicatifSMSDefaut);
    }

private:
    std::vector<bool*> Booleens() const
    {
        TParametresConfiguration& b = *FBloc;
        return {&b.FLienSelonAutresClasses, &b.FModulesEtCursusActives, &b.FSuiviModificationPageHTML,
                &b.FActivationCFA,          &b.FConserverTrace,         &b.FOldEffectifDesCoursCalcule,
                &b.FGestionParEleves,       &b.FGestionEffectifSaisi,   &b.FBaseConsultable};
    }

    TParametresConfiguration* FBloc;
};

class TNetStatutsEnFichier : public TNetParametresBase
{
public:
    TNetStatutsEnFichier(TNetBase* ANetBase, TParametresStatutProfesseur* ABloc)
        : TNetParametresBase(ANetBase, ABloc, KBlocStatutsEnBase), FBloc(ABloc)
    {
    }
    void Ecrire(IFormatter* F) override
    {
        TNetParametresBase::Ecrire(F);
        for (int32_t* v : Entiers())
            F->WriteInteger(*v);
        F->WriteBool(FBloc->FAncienApportEnAnnuel);
    }
    void Lire(IFormatter* F) override
    {
        TNetParametresBase::Lire(F);
        for (int32_t* v : Entiers())
            F->ReadInteger(*v);
        F->ReadBool(FBloc->FAncienApportEnAnnuel);
    }

private:
    std::vector<int32_t*> Entiers() const
    {
        TParametresStatutProfesseur& b = *FBloc;
        return {&b.FNbMoisParDefaut, &b.FT3Min,   &b.FCycleT1, &b.FSeuilHSS,
                &b.FMaxHSS,          &b.FSeuilHSA, &b.FMaxHSA, &b.FAncienApportParDefautProfesseur};
    }

    TParametresStatutProfesseur* FBloc;
};

// The parameters section: the three blocks with the check value between two of them.
class TNetFichierParametresEnFichier : public TNetFichierParametres
{
public:
    using TNetFichierParametres::TNetFichierParametres;

    [[nodiscard]] IPtr<IErreur> EcrireParametres(IFormatter* F) override
    {
        TDictionnaireNetParametresBase& d = Dictionnaire();
        d.GetParametre(KBlocTempsEnBase)->Ecrire(F);
        TNetParametresBase::EcrireCanary(F);
        d.GetParametre(KBlocConfigurationEnBase)->Ecrire(F);
        TNetParametresBase::EcrireCanary(F);
        d.GetParametre(KBlocStatutsEnBase)->Ecrire(F);
        return {};
    }
    [[nodiscard]] IPtr<IErreur> LireParametres(IFormatter* F) override
    {
        TDictionnaireNetParametresBase& d = Dictionnaire();
        d.GetParametre(KBlocTempsEnBase)->Lire(F);
        TNetParametresBase::LireCanary(F);
        d.GetParametre(KBlocConfigurationEnBase)->Lire(F);
        TNetParametresBase::LireCanary(F);
        d.GetParametre(KBlocStatutsEnBase)->Lire(F);
        return {};
    }

    static Possede<TNetFichierParametres> Fabrique(TNetBase* ANetBase, TypeClasseFormatterFichier AClasse)
    {
        return Creer<TNetFichierParametresEnFichier>(ANetBase, AClasse, QString());
    }

private:
    TDictionnaireNetParametresBase& Dictionnaire() const
    {
        return static_cast<TNetDonneeParametresBase*>(GetNetBase()->ChercherNetDonnee(QStringLiteral("PARAMBASE")))
            ->Dictionnaire();
    }
};

class TNetBaseParametresEnFichier : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void DeclarerNetDonneesParametres() override
    {
        auto* x = static_cast<TBaseXiParametresEnFichier*>(BaseXi());
        Possede<TNetDonneeParametresBase> donnee = Creer<TNetDonneeParametresBase>(this);
        donnee->AjouterNetParametresBase(FairePossede<TNetTempsEnFichier>(this, x->Temps));
        donnee->AjouterNetParametresBase(FairePossede<TNetConfigurationEnFichier>(this, x->Configuration));
        donnee->AjouterNetParametresBase(FairePossede<TNetStatutsEnFichier>(this, x->Statuts));
        DeclarerNetDonneeParametresBase(std::move(donnee));
    }
};

// The session of the application's bases, which records that a base holds unsaved changes.
class TSessionParametresEnFichier : public TNetSessionDeTravail
{
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool GererSessionModifiee() override { return true; }
    static Possede<TNetSessionDeTravail> Fabrique(TMulticastEventsManager* G, IControleBase* C, IInterface* A)
    {
        return Creer<TSessionParametresEnFichier>(G, C, A);
    }
};

// An open base: the in-memory base with its three blocks and its single-file database object.
struct TBaseParametresEnFichier
{
    TBaseParametresEnFichier()
        : Xi(TBaseXi::CreerBase<TBaseXiParametresEnFichier>(0u)),
          Net(Creer<TNetBaseParametresEnFichier>(0u, Xi.get(), 0u, nullptr, nullptr, nullptr,
                                                 &TNetFichierParametresEnFichier::Fabrique,
                                                 &TSessionParametresEnFichier::Fabrique))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
    }
    ~TBaseParametresEnFichier()
    {
        // The database object goes first: its stored blocks unlink the in-memory ones.
        Net.reset();
    }

    // A new base with the defaults of its blocks, written whole to AChemin: loaded, journal on.
    void CreerDansFichier(const QString& AChemin)
    {
        Net->SetVersion(test::VersionEcritureEssai(), false);
        Net->SetIdentifiantBase(test::IdentifiantEssai);
        Xi->Temps->SetHorloge([] { return EncodeDate(2023, 9, 6) + EncodeTime(10, 0, 0, 0); });
        Xi->Temps->Initialiser();
        Xi->Configuration->Initialiser();
        Xi->Statuts->Initialiser();
        Net->SetNomBase(AChemin, false);
        ASSERT_FALSE(Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture));
        IPtr<IErreur> e = Net->EcrireBase(nullptr);
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
        Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    }
    // Reads the base of AChemin as another process would, read only.
    IPtr<IErreur> Lire(const QString& AChemin)
    {
        Net->SetNomBase(AChemin, false);
        if (IPtr<IErreur> e = Net->GetNetFichier(0)->OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, false))
            return e;
        return Net->LireBase(nullptr);
    }
    // A command as a file could carry it, whatever the block's setter accepts.
    void JournaliserCommandeTemps(int32_t AIdentifiantMethode, uint32_t AValeur)
    {
        Net->NetModifierParametreBase(KBlocTempsEnBase, AIdentifiantMethode,
                                      {TParametresBase::MakeCardinal(AValeur, QString())}, false);
    }

    Possede<TBaseXiParametresEnFichier> Xi;
    Possede<TNetBaseParametresEnFichier> Net;
};

// The key (last word of the event) of each published change of a parameter block.
struct TAbonneClesParametres
{
    void Recevoir(TPublisher*, const QStringList& AEvenement, void*)
    {
        Cles.append(AEvenement.isEmpty() ? QString() : AEvenement.last());
    }
    QStringList Cles;
};

class ParametresEnBaseFichier : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_data_monofichier(); }

    QString Chemin() const { return FDir.filePath(QStringLiteral("ecole.orv")); }
    // The command records appended behind the content written whole.
    int32_t NombreCommandes() const
    {
        return int32_t(test::LireFichierEssai(Chemin()).count(QByteArray("\x03\x00\x00\x00" "CMD", 7)));
    }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(ParametresEnBaseFichier, ModificationsJournaliseesEtRelues)
{
    TBaseParametresEnFichier b;
    b.CreerDansFichier(Chemin());
    ASSERT_EQ(NombreCommandes(), 0);
    TParametresTemps& temps = *b.Xi->Temps;
    TParametresConfiguration& config = *b.Xi->Configuration;

    // Each change outside a transaction is one command, written at once; the held value none.
    temps.SetPlacesParJour(24);
    temps.SetPlacesParJour(24);
    EXPECT_EQ(NombreCommandes(), 1);
    temps.SetPremiereDate(EncodeDate(2024, 9, 2));
    temps.SetHeuresParJour(12);
    EXPECT_EQ(NombreCommandes(), 3);
    // The SMS code is kept without its "+": giving it again, with or without, is no change.
    config.SetIndicatifSMSDefaut(QStringLiteral("+41"));
    config.SetIndicatifSMSDefaut(QStringLiteral("+41"));
    config.SetIndicatifSMSDefaut(QStringLiteral("41"));
    EXPECT_EQ(NombreCommandes(), 4);
    // The apprenticeship-centre switch has no comparison: the held value is sent again.
    config.SetCFAActive(config.FActivationCFA);
    EXPECT_EQ(NombreCommandes(), 5);
    b.Xi->Statuts->SetSeuilHSS(4000);
    b.Xi->Statuts->SetSeuilHSS(4000);
    EXPECT_EQ(NombreCommandes(), 6);

    TBaseParametresEnFichier relue;
    IPtr<IErreur> e = relue.Lire(Chemin());
    ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
    EXPECT_EQ(relue.Xi->Temps->PlacesParJour(), 24u);
    EXPECT_EQ(relue.Xi->Temps->HeuresParJour(), 12u);
    EXPECT_EQ(relue.Xi->Temps->PlacesParHeure(), 2u);
    EXPECT_DOUBLE_EQ(relue.Xi->Temps->PremiereDate(), EncodeDate(2024, 9, 2));
    EXPECT_EQ(relue.Xi->Configuration->FIndicatifSMSDefaut, QStringLiteral("41"));
    EXPECT_EQ(relue.Xi->Statuts->SeuilHSS(), 4000);
}

// A journalled command carrying a grid the block refuses is a damaged file: the reading fails
// with the block's message, and nothing of the refused grid reaches the block.
TEST_F(ParametresEnBaseFichier, CommandeDeGrilleRefuseeEchoueLaLecture)
{
    struct Cas
    {
        int32_t Identifiant;
        uint32_t Valeur;
        const char* Message;
    };
    const Cas cas[] = {
        {TParametresTemps::cModifHeuresParJour, 0, "Nombre d'heures par jour invalide (0)"},
        {TParametresTemps::cModifPlacesParJour, 0, "Nombre de places par jour invalide (0)"},
        {TParametresTemps::cModifPlacesParJour, 145, "Nombre de places par jour invalide (145)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Message);
        QFile::remove(Chemin());
        TBaseParametresEnFichier b;
        b.CreerDansFichier(Chemin());
        b.JournaliserCommandeTemps(c.Identifiant, c.Valeur);
        ASSERT_EQ(NombreCommandes(), 1);

        TBaseParametresEnFichier relue;
        QString message;
        try {
            IPtr<IErreur> e = relue.Lire(Chemin());
            message = e ? MessageErreurComplet(e.get(), "\n") : QString();
            ADD_FAILURE() << "lecture réussie : " << message.toStdString();
        } catch (EExceptionLectureFichier& ex) {
            IPtr<IErreur> e = Supports<IErreur>(ex.GetResultat().get());
            message = e ? MessageErreurComplet(e.get(), "\n") : ex.Message();
        }
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message))) << message.toStdString();
        EXPECT_EQ(relue.Xi->Temps->PlacesParJour(), 20u);
        EXPECT_EQ(relue.Xi->Temps->HeuresParJour(), 10u);
    }
}

TEST_F(ParametresEnBaseFichier, TransactionAnnuleeRestaureLesBlocs)
{
    TBaseParametresEnFichier b;
    b.CreerDansFichier(Chemin());
    TParametresTemps& temps = *b.Xi->Temps;
    TParametresConfiguration& config = *b.Xi->Configuration;
    TParametresStatutProfesseur& statuts = *b.Xi->Statuts;

    IPtr<ITransactionBase> t = b.Net->CreerTransaction(false);
    temps.SetPlacesParJour(24);
    temps.JoursOuvres().SetValeur(JoursLundiAVendredi);
    temps.SetHeuresParJour(12);
    config.SetIndicatifSMSDefaut(QStringLiteral("+41"));
    config.SetGestionParEleves(false);
    statuts.SetMaxHSA(20000);
    // A refused grid inside the transaction changes nothing and sends nothing.
    EXPECT_THROW(temps.SetPlacesParJour(0), EExceptionParametresTemps);
    EXPECT_EQ(temps.PlacesParJour(), 24u);
    EXPECT_EQ(dynamic_cast<TNetTransaction*>(t.get())->NombreCommandes(), 5);
    t->Rollback();
    EXPECT_EQ(temps.PlacesParJour(), 20u);
    EXPECT_EQ(temps.HeuresParJour(), 10u);
    EXPECT_EQ(temps.JoursOuvres().Valeur(), JoursLundiASamedi);
    EXPECT_EQ(temps.PlacesParSemaine(), 120u);
    EXPECT_EQ(config.FIndicatifSMSDefaut, QStringLiteral("33"));
    EXPECT_TRUE(config.FGestionParEleves);
    EXPECT_EQ(statuts.MaxHSA(), 13000);
    EXPECT_EQ(NombreCommandes(), 0);

    // A child's change committed into a parent that rolls back comes back too.
    IPtr<ITransactionBase> parent = b.Net->CreerTransaction(false);
    IPtr<ITransactionBase> enfant = parent->CreerSousTransaction();
    temps.SetHeuresParJour(5);
    enfant->Commit();
    EXPECT_EQ(temps.HeuresParJour(), 5u);
    parent->Rollback();
    EXPECT_EQ(temps.HeuresParJour(), 10u);

    // Committed, the change is journalled once the outermost transaction ends.
    IPtr<ITransactionBase> validee = b.Net->CreerTransaction(false);
    temps.SetHeuresParJour(5);
    EXPECT_EQ(NombreCommandes(), 0);
    validee->Commit();
    EXPECT_EQ(NombreCommandes(), 1);
    TBaseParametresEnFichier relue;
    ASSERT_FALSE(relue.Lire(Chemin()));
    EXPECT_EQ(relue.Xi->Temps->HeuresParJour(), 5u);
    EXPECT_EQ(relue.Xi->Temps->PlacesParHeure(), 4u);
}

// A base that does not save its modifications keeps the changes for its next whole save: no
// command, the session marked modified; the published changes go out all the same.
TEST_F(ParametresEnBaseFichier, BaseSansSauvegardeDesModifications)
{
    TBaseParametresEnFichier b;
    b.CreerDansFichier(Chemin());
    b.Net->SetSauverModifications(false);
    TPublisherParametresBase* publisher = b.Xi->Configuration->Publisher();
    ASSERT_TRUE(publisher);
    TAbonneClesParametres abonne;
    publisher->AbonnerATout(TypeCallbackNotification::De<&TAbonneClesParametres::Recevoir>(&abonne));

    b.Xi->Temps->SetPlacesParJour(24);
    b.Xi->Configuration->SetGestionEffectif(true);
    b.Xi->Configuration->SetGestionEffectif(true);
    EXPECT_EQ(NombreCommandes(), 0);
    EXPECT_TRUE(b.Net->GetEstModifiee());
    EXPECT_EQ(abonne.Cles, (QStringList{"GESTEFFECTIF", "GESTEFFECTIF"}));
    publisher->ViderAbonnes();

    // The whole save carries them.
    ASSERT_FALSE(b.Net->EcrireBase(nullptr));
    TBaseParametresEnFichier relue;
    ASSERT_FALSE(relue.Lire(Chemin()));
    EXPECT_EQ(relue.Xi->Temps->PlacesParJour(), 24u);
    EXPECT_TRUE(relue.Xi->Configuration->FGestionEffectifSaisi);
}
