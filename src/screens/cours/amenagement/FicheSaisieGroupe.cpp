#include "screens/cours/amenagement/internal/FicheSaisieGroupe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "screens/cours/amenagement/SaisieNomGroupe.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsSaisieGroupe{75, 26};

// The margin right of the field.
constexpr int32_t KMargeSaisieGroupe = 15;
// A group name holds at most this many characters.
constexpr int KLongueurNomGroupe = 30;

} // namespace

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("Saisissez le nom du groupe"))
{
    SetCaption(Txt_(u"SupConstAffecter"));

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    Label = FairePossede<QLabel>(Txt_(u"EcrSSGrpSaisissezNomGroupe"), Client()).release();
    EditNom = FairePossede<TSXbsSkinEdit>(Client()).release();
    EditNom->setMaxLength(KLongueurNomGroupe);
    EditNom->setMinimumWidth(200);
    auto* ligne = FairePossede<QHBoxLayout>().release();
    ligne->addWidget(Label);
    ligne->addWidget(EditNom, 1);
    colonne->addLayout(ligne);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnOK = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnOK->SetCaption(Txt_(u"SupConstValider"));
    BtnOK->SetDefault(true);
    BtnOK->OnClick = [this] { Fermer(true); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnOK})
        b->setFixedSize(KTailleBoutonsSaisieGroupe);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnOK);
    colonne->addLayout(boutons);
}

int32_t TFicheSaisieGroupe::LargeurClientNecessaire() const
{
    return Label->geometry().left() + Label->sizeHint().width() + EditNom->minimumWidth() + KMargeSaisieGroupe;
}

void TFicheSaisieGroupe::AvantAffichage()
{
    Client()->setMinimumWidth(LargeurClientNecessaire());
    EditNom->setFocus();
}

QString SaisirNomGroupe(const QString& ANomInitial, IFenetreFicheCours* AFiche)
{
    if (AFiche)
        AFiche->DefinirVisible(false);
    // Made through the skin manager when there is one, so that the form takes the skin.
    const TClasseFiche classe = [](QWidget* AProprietaire) {
        return FairePossede<TFicheSaisieGroupe>(AProprietaire).release();
    };
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(classe, forme);
        creee.reset(forme);
    }
    if (!dynamic_cast<TFicheSaisieGroupe*>(creee.get()))
        creee.reset(classe(nullptr));
    Possede<TFicheSaisieGroupe> fiche(static_cast<TFicheSaisieGroupe*>(creee.release()));
    fiche->EditNom->setText(ANomInitial);
    if (!fiche->Executer())
        return {};
    return fiche->EditNom->text();
}

} // namespace orv
