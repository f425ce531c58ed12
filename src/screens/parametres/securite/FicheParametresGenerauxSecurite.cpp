/*
 * Offers the password length as three radio buttons and stores the choice as soon as one is
 * clicked. MontrerLongueur goes from the stored length to the buttons and ChoixLongueur from the
 * buttons to the store. After an accepted write nothing is redrawn, because the clicked button
 * already shows the new length; after a refusal MontrerLongueur puts the stored one back.
 */
#include "screens/parametres/securite/FicheParametresGenerauxSecurite.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

TFicheParametresGenerauxSecurite::TFicheParametresGenerauxSecurite(QWidget* AProprietaire, IMondeParametresSecurite& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200},
                                                      TraduireSecurite(FMonde, u"EcrParametresGenerauxSecuriteTitre",
                                                                       QStringLiteral("Mots de passe des enseignants")));
    const bool edition = FMonde.EditionAutorisee();
    // Creates one button and adds it to the layout, so the order of the calls is the order on the
    // page. The buttons share the page as parent, which makes Qt keep them mutually exclusive.
    // They also share one handler, which finds the choice by looking at their states.
    const auto bouton = [&](QStringView ACle, const QString& AFrancais, const char* ANom) {
        auto* b = new QRadioButton(TraduireSecurite(FMonde, ACle, AFrancais), this);
        b->setObjectName(QString::fromLatin1(ANom));
        b->setEnabled(edition);
        disposition->addWidget(b);
        QObject::connect(b, &QRadioButton::clicked, this, [this] { ChoixLongueur(); });
        return b;
    };
    FBouton8 = bouton(u"EcrChangerMotDePasseLongueur8", QStringLiteral("Le mot de passe doit contenir au moins 8 caractères."),
                      "CBMotDePasse8Caract");
    FBouton10 = bouton(u"EcrChangerMotDePasseLongueur10",
                       QStringLiteral("Le mot de passe doit contenir au moins 10 caractères."), "CBMotDePasse10Caract");
    FBouton12 = bouton(u"EcrChangerMotDePasseLongueur12",
                       QStringLiteral("Le mot de passe doit contenir au moins 12 caractères."), "CBMotDePasse12Caract");
    disposition->addStretch(1);
    // Needs the three buttons to exist. It checks one by program, which does not emit clicked, so
    // opening the page writes nothing.
    MontrerLongueur();
}

void TFicheParametresGenerauxSecurite::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametresGenerauxSecurite>(AProprietaire, AMonde);
    });
}

void TFicheParametresGenerauxSecurite::MontrerLongueur()
{
    // The default case mirrors the last branch of ChoixLongueur, where anything but 8 and 10 means
    // 12.
    switch (FMonde.LongueurMotDePasseProfesseur()) {
    case 8:
        FBouton8->setChecked(true);
        break;
    case 10:
        FBouton10->setChecked(true);
        break;
    default:
        FBouton12->setChecked(true);
        break;
    }
}

void TFicheParametresGenerauxSecurite::ChoixLongueur()
{
    // Qt updates the checked states before emitting clicked, so the new choice is read here. There
    // is no comparison with the stored length: with 0 stored and 12 displayed, a click on 12 does
    // store 12.
    const uint32_t longueur = FBouton8->isChecked() ? 8 : FBouton10->isChecked() ? 10 : 12;
    if (!EcrireSecurite(FMonde, [&] { FMonde.ModifierLongueurMotDePasseProfesseur(longueur); }))
        MontrerLongueur();
}

} // namespace orv
