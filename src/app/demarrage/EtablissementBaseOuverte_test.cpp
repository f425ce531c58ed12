// The establishment pages in the program, on a copy of the reference base with the guest
// connected: the settings menu makes the program's settings window, which opens on the identity
// page; the guest, who administers nothing, reads the main establishment there without editing
// it; through the program's world (the profile's administration granted to the page alone), a
// first address line typed in place is stored padded to 40 before the second line, an unchanged
// one sends nothing, and the base opened again reads the new address back.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/mondes/etablissement/MondeEtablissementProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementIdentite.h"
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"
#include "data/acces/ServicesOV.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The program's world with the profile's administration granted: what the page writes goes
// through the program's own services and base.
class TMondeEtablissementAdministre final : public IMondeEtablissement
{
public:
    // The lambda gives the program's world the address of the caller's base instead of a copy, so
    // edits made through this wrapper land in the open base. That base has to outlive the wrapper.
    explicit TMondeEtablissementAdministre(TBaseXiOV& ABase) : F(CreerMondeEtablissementProgramme([&ABase] { return &ABase; })) {}
    TBaseXiOV& Base() override { return F->Base(); }
    TypeAcces Acces() override { return F->Acces(); }
    void Bip() override { F->Bip(); }
    void Message(const QString& A, const QString& T) override { F->Message(A, T); }
    bool Confirmer(const QString& A) override { return F->Confirmer(A); }
    bool SaisirTexte(TOzMCustomAbstractList* L, int32_t C, int32_t R, int32_t M, bool O, TypeToucheDeValidation& T,
                     QString& X) override
    {
        return F->SaisirTexte(L, C, R, M, O, T, X);
    }
    void RafraichirAffichageCourant(bool A) override { F->RafraichirAffichageCourant(A); }
    bool CumulListe(TypeGenreFamilles G) override { return F->CumulListe(G); }
    void DefinirCumulListe(TypeGenreFamilles G, bool C) override { F->DefinirCumulListe(G, C); }
    uint32_t FamilleCumulListe(TypeGenreFamilles G) override { return F->FamilleCumulListe(G); }
    void DefinirFamilleCumulListe(TypeGenreFamilles G, uint32_t I) override { F->DefinirFamilleCumulListe(G, I); }
    uint32_t RangFamilleListe(TypeGenreFamilles G) override { return F->RangFamilleListe(G); }
    // The one answer that is not forwarded to F. A page built on this world sees an administrator,
    // while the program's own profile stays that of the guest.
    bool AdministrateurProfil() const override { return true; }
    uint32_t NumeroEtablissementPrincipal() const override { return F->NumeroEtablissementPrincipal(); }
    std::optional<TypeEtablissement> Etablissement(uint32_t A) const override { return F->Etablissement(A); }
    std::vector<TGenreEtablissementAffiche> GenresParLibelle() const override { return F->GenresParLibelle(); }
    IPtr<IServiceEtablissement> ServiceEtablissement() override { return F->ServiceEtablissement(); }
    const TParametresEtablissementEntete* Entete() const override { return F->Entete(); }
    IPtr<IServiceParametresEtablissementEntete> ServiceEntete() override { return F->ServiceEntete(); }
    const TParametresConfiguration* Configuration() const override { return F->Configuration(); }
    IPtr<IServiceParametresConfiguration> ServiceConfiguration() override { return F->ServiceConfiguration(); }
    bool TableElevesPresente() const override { return F->TableElevesPresente(); }
    uint32_t NombreEleves() const override { return F->NombreEleves(); }
    bool ConfirmerDesactivationGestionEleves() override { return F->ConfirmerDesactivationGestionEleves(); }
    bool ActiverGestionEleves() override { return F->ActiverGestionEleves(); }
    void AfficherColonneCursusClasses(bool A) override { F->AfficherColonneCursusClasses(A); }
    QString ChoisirFichierImage(const QString& A) override { return F->ChoisirFichierImage(A); }
    std::optional<int> ChoisirDansListe(const QString& T, const QStringList& L, const QPoint& P) override
    {
        return F->ChoisirDansListe(T, L, P);
    }
    QStringList Polices() const override { return F->Polices(); }
    QString Traduire(QStringView A) const override { return F->Traduire(A); }

private:
    // Owned by the wrapper and set once in the constructor. The overrides use it without a null
    // check, so the factory has to return a world.
    Possede<IMondeEtablissement> F;
};

// Returns the first visible settings window, or null while there is none. The timer in the test
// relies on that null to wait for its next tick.
TFicheParametresPrincipaleNouvelle* ParametresOuverts()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

TEST(EtablissementBaseOuverte, LIdentiteSaisieEstDansLaBaseEtYReste)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // These results live outside the lambda because they are checked after Executer returns. Their
    // starting values make the checks fail if the step that fills them is never reached.
    bool classeMenu = false, pageVue = false, pageGriseePourLInvite = false;
    QString adresseAvant, adresseApres, nomAffiche;
    QStringList appelsSansChangement;
    // A failing ASSERT in this lambda leaves only the lambda. The test goes on after Executer,
    // where the results still at their starting values fail in turn.
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        IPtr<IMoteurAffichageParametre> moteur = DonnerMoteurAffichageParametre();
        ASSERT_TRUE(moteur);
        // The settings menu makes the program's settings window.
        if (const auto classe = moteur->GetClasseFicheModale()) {
            // Built without a parent and owned here, this window is deleted at the end of the
            // block, before the real one is opened. The search for the open window can't pick it
            // up.
            Possede<QWidget> fiche(classe(nullptr));
            classeMenu = dynamic_cast<TFicheParametresPrincipaleNouvelle*>(fiche.get()) != nullptr;
        }
        // The guest sees the identity page in the window, read-only.
        QTimer minuterie;
        minuterie.setInterval(20);
        // The callback is connected and started before the window is asked for, so that it can act
        // from the event loop while the window is open.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            TFicheParametresPrincipaleNouvelle* f = ParametresOuverts();
            if (!f)
                return;
            // Lets the pending show and layout events run, so that the visibility and the field
            // states read below are those of a settled page.
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            // Goes through the whole widget tree and picks the page by its C++ type, so the test
            // depends neither on how deep the page is nested nor on an object name.
            for (QWidget* w : f->findChildren<QWidget*>())
                if (auto* page = dynamic_cast<TFrameParametreEtablissementIdentite*>(w)) {
                    pageVue = page->isVisible();
                    nomAffiche = page->Champ(TFrameParametreEtablissementIdentite::TypeChamp::Nom)->text();
                    pageGriseePourLInvite = !page->Champ(TFrameParametreEtablissementIdentite::TypeChamp::Nom)->isEnabled();
                }
            // Stopped before the click that closes the window, as this callback's work is done and
            // a later tick would otherwise search again.
            minuterie.stop();
            test::CliquerBouton(*f->BtnFermer1());
        });
        minuterie.start();
        OuvrirFenetreParametres(QStringLiteral("ETA"), QStringLiteral("IDENTITE"));

        // Through the program's world, administered.
        TMondeEtablissementAdministre monde(ABase);
        // The result is optional, so it is asserted before it is dereferenced on the next line.
        const std::optional<TypeEtablissement> etab = monde.Etablissement(monde.NumeroEtablissementPrincipal());
        ASSERT_TRUE(etab);
        // Kept from before the edit: the part from position 40 on must come through unchanged and
        // is used to build the expected address.
        adresseAvant = etab->Adresse;
        // Declared before the page, so destroyed after it. The page, deleted first by its owner,
        // takes itself off its parent's children; in the opposite order the parent would delete it
        // and the owner would delete it again.
        QWidget fenetre;
        fenetre.resize(800, 500);
        const Possede<TFrameParametreEtablissementIdentite> page(
            TImplFrameAffichage::Construire<TFrameParametreEtablissementIdentite>(&fenetre, monde));
        page->resize(780, 480);
        page->show();
        fenetre.show();
        {
            QTimer sonde;
            // Installed before EditerChamp, so that the answer is ready when the field opens its
            // editor. The block ends the timer's life, so this answer can't reach the second edit.
            test::RepondreSaisiesListe(sonde, {QStringLiteral("12 rue Haute")}, test::TSuiteSaisiesListe::Annuler);
            page->EditerChamp(TFrameParametreEtablissementIdentite::TypeChamp::Adresse1);
        }
        // Read from the base itself and not from the page's field, so it shows what was stored and
        // not merely what is displayed.
        adresseApres = ABase.XiEtablissement()->Get(monde.NumeroEtablissementPrincipal()).Adresse;
        // Validated unchanged: nothing sent, the address as it was.
        {
            QTimer sonde;
            // The same twelve characters are typed again, while the stored line now has 28 spaces
            // after them. The page has to treat the two as equal.
            test::RepondreSaisiesListe(sonde, {QStringLiteral("12 rue Haute")}, test::TSuiteSaisiesListe::Annuler);
            page->EditerChamp(TFrameParametreEtablissementIdentite::TypeChamp::Adresse1);
        }
        // A difference is noted in the list instead of stopping the lambda. The list must be empty
        // after the run.
        if (ABase.XiEtablissement()->Get(monde.NumeroEtablissementPrincipal()).Adresse != adresseApres)
            appelsSansChangement << QStringLiteral("adresse modifiée");
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // Fatal, since the checks that follow mean nothing if the base never opened.
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(classeMenu);
    EXPECT_TRUE(pageVue);
    EXPECT_FALSE(nomAffiche.isEmpty());
    EXPECT_TRUE(pageGriseePourLInvite);
    // "12 rue Haute" has 12 characters, and 28 spaces bring it to 40. The old text from position
    // 40 follows: an old address of 95 characters gives 40 + 55 = 95, and one of 40 or fewer adds
    // nothing.
    const QString attendue = QStringLiteral("12 rue Haute") + QString(28, QLatin1Char(' ')) + adresseAvant.mid(40);
    EXPECT_EQ(adresseApres, attendue);
    EXPECT_TRUE(appelsSansChangement.isEmpty());

    // The base opened again reads it back.
    QString relue;
    // A second run on the same file gets its address from storage, not from the objects of the
    // first run. If the lambda is not reached, relue stays empty and can't equal an expected text
    // of at least 40 characters.
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        relue = ABase.XiEtablissement()->Get(ABase.XiEtablissement()->FNumeroEtablissementPrincipal).Adresse;
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(relue, attendue);
}

} // namespace
