/*
 * Keeps one establishment, one header block and one configuration block in memory behind the
 * interface the pages use. The world owns this data; a request for a service creates a new object
 * that holds references to the block and to the shared Journal, so a write made through it shows
 * at the next read of the world. The world must therefore outlive the services it has handed out.
 * A test sets the public fields to choose the answers, runs the page, then reads the blocks and
 * the journal.
 */
#pragma once
// For tests and benches: the world of the establishment pages as spies. The main establishment,
// the kinds, the header and configuration blocks live in memory; each service writes into them
// and notes its call ("ModifierCP 75001"), or raises for the operations named in Refuser; the
// students module's procedures, the boxes and the file dialog answer as set and note what they
// were asked. Translations answer nothing, so the pages show their French texts.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

namespace orv::test {

// Holds references to the world's record and journal and owns neither. The establishment number
// given to the setters is ignored: the single record is written whatever number the page passes.
class TServiceEtablissementEssai : public TObjetInterfacable, public virtual IServiceEtablissement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceEtablissement)
    TServiceEtablissementEssai(TypeEtablissement& AEtab, TJournalOperationsEssai& AJournal) : Etab(AEtab), Journal(AJournal) {}

    // Leaves no journal entry and does not set the output number, so the caller's variable keeps
    // its value.
    void Creer(const TypeEtablissement&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString& A) override { Ecrire("ModifierNom", A, Etab.Nom); }
    void ModifierAdresse(uint32_t, const QString& A) override { Ecrire("ModifierAdresse", A, Etab.Adresse); }
    void ModifierNumeroRNE(uint32_t, const QString& A) override { Ecrire("ModifierNumeroRNE", A, Etab.NumeroRNE); }
    void ModifierCP(uint32_t, const QString& A) override { Ecrire("ModifierCP", A, Etab.CP); }
    void ModifierVille(uint32_t, const QString& A) override { Ecrire("ModifierVille", A, Etab.Ville); }
    void ModifierTelSecretariat(uint32_t, const QString& A) override { Ecrire("ModifierTelSecretariat", A, Etab.TelSecretariat); }
    void ModifierFax(uint32_t, const QString& A) override { Ecrire("ModifierFax", A, Etab.Fax); }
    void ModifierGenreEtablissement(uint32_t, uint32_t A) override
    {
        // The number is noted as text, and the assignment travels as a lambda so that the journal
        // can raise before the record changes.
        Journal.Noter(QStringLiteral("ModifierGenreEtablissement"), QString::number(A), [&] { Etab.NumeroGenreEtablissement = A; });
    }

    TypeEtablissement& Etab;
    TJournalOperationsEssai& Journal;

private:
    void Ecrire(const char* AOperation, const QString& AValeur, QString& AChamp)
    {
        // Common path of the text setters. The lambda captures the parameters by reference, so it
        // is valid only while this call runs. AOperation must be spelled like the method, since
        // this is the name a test puts in Refuser or looks for in the journal.
        Journal.Noter(QString::fromLatin1(AOperation), AValeur, [&] { AChamp = AValeur; });
    }
};

// Writes into the world's header block. Flags and sizes go through N; the setters that take a line
// or font number note that number before the value.
class TServiceEnteteEssai : public TObjetInterfacable, public virtual IServiceParametresEtablissementEntete
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresEtablissementEntete)
    TServiceEnteteEssai(TParametresEtablissementEntete& ABloc, TJournalOperationsEssai& AJournal) : B(ABloc), Journal(AJournal) {}

    // A flag is noted as a digit: true is recorded with the value "1", false with "0".
    void ModifierAffichageDuLogo(bool A) override { N("ModifierAffichageDuLogo", A, [&] { B.FAfficherLeLogo = A; }); }
    void ModifierTailleVerticale(uint32_t A) override { N("ModifierTailleVerticale", A, [&] { B.FTailleVerticale = A; }); }
    void ModifierTailleHorizontale(uint32_t A) override { N("ModifierTailleHorizontale", A, [&] { B.FTailleHorizontale = A; }); }
    void ModifierAfficherLeTexte(bool A) override { N("ModifierAfficherLeTexte", A, [&] { B.FAfficherLeTexte = A; }); }
    void ModifierProportions(bool A) override { N("ModifierProportions", A, [&] { B.FProportions = A; }); }
    void ModifierAffichageADroite(bool A) override { N("ModifierAffichageADroite", A, [&] { B.FAffichageADroite = A; }); }
    void ModifierAffichageCadre(bool A) override { N("ModifierAffichageCadre", A, [&] { B.FAffichageCadre = A; }); }
    void ModifierAlignementTexte(uint8_t A) override
    {
        // QString::number promotes the uint8_t to int, so 2 is noted as the digit "2" and not as a
        // character; the block gets the enumeration value.
        N("ModifierAlignementTexte", A, [&] { B.FAlignementTexte = TypeAlignementTexte(A); });
    }
    void ModifierTexte(uint32_t L, const QString& A) override
    {
        Journal.Noter(QStringLiteral("ModifierTexte"), QStringLiteral("%1 %2").arg(L).arg(A), [&] { B.FTexte[L - 1] = A; });
    }
    // Accepted without effect: the block keeps its value and the journal gets no entry.
    void ModifierAutorisationTexte(uint32_t, bool) override {}
    void ModifierPolice(uint32_t P, const QString& A) override
    {
        // Fonts are numbered from 1 as well: font 2 writes FPolice[1] and is noted as "2 Arial",
        // for instance.
        Journal.Noter(QStringLiteral("ModifierPolice"), QStringLiteral("%1 %2").arg(P).arg(A), [&] { B.FPolice[P - 1] = A; });
    }
    void ModifierHeight(uint32_t L, uint16_t A) override
    {
        Journal.Noter(QStringLiteral("ModifierHeight"), QStringLiteral("%1 %2").arg(L).arg(A), [&] { B.FHeight[L - 1] = A; });
    }
    void ModifierStyle(uint32_t L, uint16_t A) override
    {
        Journal.Noter(QStringLiteral("ModifierStyle"), QStringLiteral("%1 %2").arg(L).arg(A), [&] { B.FStyle[L - 1] = A; });
    }
    void ModifierCouleur(uint32_t, int32_t) override {}
    void ModifierBitmapLogo(const QByteArray& A) override
    {
        // The journal keeps the number of bytes, not the bytes. Empty data clears the logo to a
        // null image; data that Qt cannot decode also gives a null image, because QImage::fromData
        // returns one on failure.
        Journal.Noter(QStringLiteral("ModifierBitmapLogo"), QString::number(A.size()), [&] {
            B.FBitmapLogo = A.isEmpty() ? QImage() : QImage::fromData(A);
        });
    }
    void ModifierInfosLogo(const TypeInfosLogo&) override {}

    TParametresEtablissementEntete& B;
    TJournalOperationsEssai& Journal;

private:
    template <class V, class F>
    void N(const char* AOperation, V AValeur, F AEcrire)
    {
        // A template lets bool, uint8_t and uint32_t values share one path; QString::number
        // promotes the small types to int, so they are noted as digits.
        Journal.Noter(QString::fromLatin1(AOperation), QString::number(AValeur), AEcrire);
    }
};

// Writes into the world's configuration block. The setters with an empty body leave neither a
// change nor a journal entry, so a test cannot observe them here.
class TServiceConfigurationEssai : public TObjetInterfacable, public virtual IServiceParametresConfiguration
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)
    TServiceConfigurationEssai(TParametresConfiguration& ABloc, TJournalOperationsEssai& AJournal) : B(ABloc), Journal(AJournal) {}

    void ModifierLienSelonAutresClasses(bool) override {}
    void ModifierActivationModuleEtCursus(bool A) override
    {
        Journal.Noter(QStringLiteral("ModifierActivationModuleEtCursus"), QString::number(A), [&] { B.FModulesEtCursusActives = A; });
    }
    void ModifierSuiviModificationPageHTML(bool) override {}
    void ModifierActivationCFA(bool) override {}
    void ModifierFichierRacineHTML(const QString&) override {}
    void ModifierGestionParEleves(bool A) override
    {
        // Changes the flag alone; the student count of the world stays as the test set it.
        Journal.Noter(QStringLiteral("ModifierGestionParEleves"), QString::number(A), [&] { B.FGestionParEleves = A; });
    }
    void ModifierGestionEffectif(bool A) override
    {
        Journal.Noter(QStringLiteral("ModifierGestionEffectif"), QString::number(A), [&] { B.FGestionEffectifSaisi = A; });
    }
    void ModifierConserverTrace(bool) override {}
    void ModifierJoursConservationJournaux(uint32_t) override {}
    void SupprimerLesJournauxInutiles() override {}
    void ModifierIndicatifSMSDefaut(const QString& A) override
    {
        // The prefix is noted and stored as typed, without any check of its form.
        Journal.Noter(QStringLiteral("ModifierIndicatifSMSDefaut"), A, [&] { B.FIndicatifSMSDefaut = A; });
    }

    TParametresConfiguration& B;
    TJournalOperationsEssai& Journal;
};

class TMondeEtablissementEssai : public THoteEcranEssai<IMondeEtablissement>
{
public:
    // Prepares a complete starting state, so that a page opens with an establishment, a logo and a
    // first header line before the test changes anything.
    TMondeEtablissementEssai()
    {
        Etab.Ident = 1;
        Etab.Nom = QStringLiteral("Lycée Velmone");
        // The street has 16 characters and is padded with 24 spaces, so "BP 7" starts at index 40:
        // a fixed-width first part followed by the second.
        Etab.Adresse = QStringLiteral("12 rue des Lilas").leftJustified(40) + QStringLiteral("BP 7");
        Etab.CP = QStringLiteral("75001");
        Etab.Ville = QStringLiteral("Paris");
        // Listed in label order with the empty kind first, as GenresParLibelle promises; the fake
        // does no sorting, so a test that replaces this list must order it itself.
        Genres = {{1, QString()}, {2, QStringLiteral("Collège")}, {3, QStringLiteral("Lycée")}};
        BlocEntete.FAfficherLeLogo = true;
        BlocEntete.FAfficherLeTexte = true;
        BlocEntete.FProportions = true;
        BlocEntete.FAffichageADroite = true;
        BlocEntete.FAffichageCadre = true;
        BlocEntete.FBitmapLogo = QImage(200, 100, QImage::Format_RGB32);
        BlocEntete.FBitmapLogo.fill(Qt::darkBlue);
        // 168 by 84 keeps the 2 to 1 ratio of the 200 by 100 image, in agreement with FProportions
        // being true.
        BlocEntete.FTailleHorizontale = 168;
        BlocEntete.FTailleVerticale = 84;
        for (int i = 0; i < NombreLignesEntete; ++i) {
            BlocEntete.FHeight[i] = 9;
            BlocEntete.FAutorisationTexte[i] = true;
        }
        // Two fonts are named but only the first line has a text, so the remaining lines open
        // empty.
        BlocEntete.FPolice[0] = BlocEntete.FPolice[1] = QStringLiteral("Arial");
        BlocEntete.FTexte[0] = QStringLiteral("LYCÉE VELMONE");
    }

    bool AdministrateurProfil() const override { return Administrateur; }
    uint32_t NumeroEtablissementPrincipal() const override { return Etab.Ident; }
    std::optional<TypeEtablissement> Etablissement(uint32_t ANumero) const override
    {
        // Answers nothing for another number or when EtablissementPresent is false.
        // NumeroEtablissementPrincipal still gives Etab.Ident in that case, which lets a test play
        // a number without a record.
        return EtablissementPresent && ANumero == Etab.Ident ? std::optional<TypeEtablissement>(Etab) : std::nullopt;
    }
    std::vector<TGenreEtablissementAffiche> GenresParLibelle() const override { return Genres; }
    IPtr<IServiceEtablissement> ServiceEtablissement() override { return CreerPartage<TServiceEtablissementEssai>(Etab, Journal); }
    const TParametresEtablissementEntete* Entete() const override { return &BlocEntete; }
    IPtr<IServiceParametresEtablissementEntete> ServiceEntete() override
    {
        return CreerPartage<TServiceEnteteEssai>(BlocEntete, Journal);
    }
    const TParametresConfiguration* Configuration() const override { return &BlocConfig; }
    IPtr<IServiceParametresConfiguration> ServiceConfiguration() override
    {
        return CreerPartage<TServiceConfigurationEssai>(BlocConfig, Journal);
    }
    // The table is there in all cases; a base without students is played by leaving Eleves at 0.
    bool TableElevesPresente() const override { return true; }
    uint32_t NombreEleves() const override { return Eleves; }
    bool ConfirmerDesactivationGestionEleves() override
    {
        // Written straight into Appels rather than through Noter, since there is no assignment to
        // run. The answer comes from the test's flag, and the configuration block is left alone:
        // changing it is up to the caller.
        Journal.Appels << QStringLiteral("ConfirmerDesactivationGestionEleves");
        return AccepterDesactivation;
    }
    bool ActiverGestionEleves() override
    {
        Journal.Appels << QStringLiteral("ActiverGestionEleves");
        return AccepterActivation;
    }
    void AfficherColonneCursusClasses(bool AVisible) override { ColonneCursusVisible = AVisible; }
    QString ChoisirFichierImage(const QString&) override { return FichierImage; }
    std::optional<int> ChoisirDansListe(const QString&, const QStringList& ALignes, const QPoint&) override
    {
        // The offered rows are kept before answering, so a test can check them even when Choix is
        // empty and plays a cancelled list.
        LignesChoix = ALignes;
        return Choix;
    }
    QStringList Polices() const override { return PolicesImprimante; }
    QString Traduire(QStringView) const override { return {}; }

    TJournalOperationsEssai Journal;
    TypeEtablissement Etab;
    bool EtablissementPresent = true;
    std::vector<TGenreEtablissementAffiche> Genres;
    TParametresEtablissementEntete BlocEntete;
    TParametresConfiguration BlocConfig;
    bool Administrateur = true;
    uint32_t Eleves = 0;
    bool AccepterDesactivation = true;
    bool AccepterActivation = true;
    // Empty until the column is first shown or hidden, which tells "not asked" apart from "asked
    // to hide".
    std::optional<bool> ColonneCursusVisible;
    // Empty by default, which the pages receive as a cancelled dialog.
    QString FichierImage;
    std::optional<int> Choix;
    QStringList LignesChoix;
    QStringList PolicesImprimante{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")};
};

} // namespace orv::test
