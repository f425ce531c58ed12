/*
 * Builds one edit row per kind and keeps the rows and Telephones in step in both directions. A
 * change made through the notifying setters reaches ActualiserValeurs, which rewrites the rows. A
 * field changed by the user goes the other way, through NumeroQuitte, IndicatifQuitte or
 * ConsentementChange, into Telephones and then to the host's callback. Each row carries its kind
 * in the "genre" property, which GenreLigne reads back so that one handler can serve several rows.
 */
#include "screens/personnes/panneaux/SXSkinPanelTelephonesEdition.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneEdition.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/mobilier/SXLabel.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

QString TitreLigneEdition(TypeGenreTelephone AGenre)
{
    switch (AGenre) {
    case TypeGenreTelephone::TGTPortable: return panneaux::MsgPortableComplet();
    case TypeGenreTelephone::TGTBureau: return panneaux::MsgBureauComplet();
    default: return panneaux::MsgFixeComplet();
    }
}

TypeGenreTelephone GenreLigne(const QWidget& ALigne)
{
    // A row without the property would give an invalid QVariant, whose toInt() is 0, that is
    // TGTFixe; CreerLignes therefore has to set it on each row.
    return TypeGenreTelephone(ALigne.property("genre").toInt());
}

} // namespace

TSXSkinPanelTelephonesEdition::TSXSkinPanelTelephonesEdition(QWidget* AParent) : TSXSkinPanelTelephones(AParent)
{
    // Called here and not in the base constructor, where CreerLignes is still pure virtual.
    // FNbCaracteresIndicatif already has its initial value when this body runs, so the rows can
    // take it.
    CreerLignes();
}

TSXSkinPanelTelephoneEdition* TSXSkinPanelTelephonesEdition::LigneEdition(TypeGenreTelephone AGenre) const
{
    // The cast holds because CreerLignes puts only edit rows in FLignes; an empty slot gives null,
    // which callers test.
    return static_cast<TSXSkinPanelTelephoneEdition*>(Ligne(AGenre));
}

void TSXSkinPanelTelephonesEdition::CreerLignes()
{
    DetruireLignes();
    const Possede<TSXLabel> ancienTitre(std::exchange(FLabelTitre, nullptr));
    FLabelTitre = FairePossede<TSXLabel>(this).release();
    QFont normale = font();
    normale.setBold(false);
    FLabelTitre->setFont(normale);
    FLabelTitre->setText(panneaux::MsgTelephones());
    for (TypeGenreTelephone g : GenresTelephone) {
        auto* ligne = FairePossede<TSXSkinPanelTelephoneEdition>(this).release();
        ligne->setProperty("genre", int(g));
        ligne->SetAutoSize(true);
        ligne->SetTitre(TitreLigneEdition(g));
        ligne->SetMaskEditNumero(MaskEditTelNumero());
        ligne->SetMaskEditIndicatif(MaskEditTelIndicatif());
        ligne->SetNumero(Telephones().NumeroDuGenre(g));
        ligne->SetIndicatif(Telephones().IndicatifDuGenre(g));
        ligne->SetAvecImageTitre(AvecImageTitre());
        ligne->SetGraphiqueTitre(FGraphiques[size_t(g)]);
        const bool mobile = g == TypeGenreTelephone::TGTPortable;
        ligne->SetAvecEditIndicatif(mobile);
        ligne->SetAvecCB(mobile && GestionSMS());
        ligne->SetForcerPlaceIndicatif(true);
        ligne->SetNbCaracteresIndicatif(FNbCaracteresIndicatif);
        ligne->SurChangementNumero = [this](TSXSkinPanelTelephoneEdition& ALigne) { NumeroQuitte(ALigne); };
        ligne->SurPasserAuSuivant = [this](TSXSkinPanelTelephoneEdition& ALigne) { PasserAuSuivant(ALigne); };
        if (mobile) {
            ligne->SurChangementIndicatif = [this](TSXSkinPanelTelephoneEdition& ALigne) { IndicatifQuitte(ALigne); };
            ligne->SetCBChecked(Telephones().AccepteSMS());
            ligne->SetTexteCB(panneaux::MsgSMS());
            // Attached after SetCBChecked, so setting the initial state of the box cannot come
            // back as a choice made by the user.
            ligne->SurChangementCBChecked = [this](TSXSkinPanelTelephoneEdition& ALigne) { ConsentementChange(ALigne); };
        }
        FLignes[size_t(g)] = ligne;
    }
    ActualiserValeurs();
    ActualiserVisibilite();
}

void TSXSkinPanelTelephonesEdition::ActualiserValeurs()
{
    TSXSkinPanelTelephones::ActualiserValeurs();
    TSXSkinPanelTelephoneEdition* mobile = LigneEdition(TypeGenreTelephone::TGTPortable);
    if (!mobile)
        return;
    mobile->SetAvecEditIndicatif(true);
    mobile->SetAvecCB(GestionSMS());
    mobile->SetCBChecked(Telephones().AccepteSMS());
    mobile->EnableCheckBoxSMS(!RognerTextePersonne(Telephones().MobileNumero()).isEmpty() &&
                              !RognerTextePersonne(Telephones().MobileIndicatif()).isEmpty());
    // The base method does not lay out, and the prefix field or the box may just have changed the
    // mobile row.
    Disposer();
}

bool TSXSkinPanelTelephonesEdition::Modifie() const
{
    for (TypeGenreTelephone g : GenresTelephone)
        if (const TSXSkinPanelTelephoneEdition* ligne = LigneEdition(g); ligne && ligne->Modifie())
            return true;
    return false;
}

void TSXSkinPanelTelephonesEdition::SetNbCaracteresIndicatif(int AValeur)
{
    FNbCaracteresIndicatif = AValeur;
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephoneEdition* ligne = LigneEdition(g))
            ligne->SetNbCaracteresIndicatif(AValeur);
    Disposer();
}

void TSXSkinPanelTelephonesEdition::NumeroQuitte(TSXSkinPanelTelephoneEdition& ALigne)
{
    const TypeGenreTelephone genre = GenreLigne(ALigne);
    const QString numero = ALigne.Numero();
    // Stored without notification, so leaving a field does not by itself rewrite all the rows.
    Telephones().SetNumeroDuGenre(genre, numero);
    if (genre == TypeGenreTelephone::TGTPortable) {
        const bool rempli = !RognerTextePersonne(numero).isEmpty();
        // Consent can be withdrawn here but not given. If it is set, a filled number leaves it
        // true and notifies nobody, while an emptied number makes it false, and that change
        // refreshes the rows through SurModification.
        if (Telephones().AccepteSMS())
            Telephones().SetAccepteSMS(rempli);
        ALigne.EnableCheckBoxSMS(rempli);
    }
    // Called last, so that the host finds Telephones already up to date. The local copy lets the
    // callback replace NumeroDuGenreChanged while it runs. The host gets the text as the row
    // returned it, whereas Telephones holds it trimmed.
    if (const auto numeroDuGenreChanged = NumeroDuGenreChanged)
        numeroDuGenreChanged(genre, numero);
}

void TSXSkinPanelTelephonesEdition::IndicatifQuitte(TSXSkinPanelTelephoneEdition& ALigne)
{
    const TypeGenreTelephone genre = GenreLigne(ALigne);
    const QString indicatif = ALigne.Indicatif();
    Telephones().SetIndicatifDuGenre(genre, indicatif);
    // CreerLignes attaches this handler to the mobile row alone. An emptied prefix withdraws the
    // consent just as an emptied number does.
    if (genre == TypeGenreTelephone::TGTPortable) {
        const bool rempli = !RognerTextePersonne(indicatif).isEmpty();
        if (Telephones().AccepteSMS())
            Telephones().SetAccepteSMS(rempli);
        ALigne.EnableCheckBoxSMS(rempli);
    }
    if (const auto indicatifDuGenreChanged = IndicatifDuGenreChanged)
        indicatifDuGenreChanged(genre, indicatif);
}

void TSXSkinPanelTelephonesEdition::ConsentementChange(TSXSkinPanelTelephoneEdition& ALigne)
{
    // If the consent really changes, this notifies, so ActualiserValeurs rewrites the box from the
    // stored value before the host is told.
    Telephones().SetAccepteSMS(ALigne.CBChecked());
    if (const auto accepteSMSChanged = AccepteSMSChanged)
        accepteSMSChanged(Telephones().AccepteSMS());
}

void TSXSkinPanelTelephonesEdition::PasserAuSuivant(TSXSkinPanelTelephoneEdition& ALigne)
{
    const size_t rang = size_t(GenreLigne(ALigne));
    // Looks only at later rows and skips hidden ones. From the fixed row (0) with the mobile row
    // hidden, the office row (2) enters editing; from the office row the loop starts at 3, finds
    // nothing, and the row validates its own number instead.
    for (size_t i = rang + 1; i < FLignes.size(); ++i)
        if (FLignes[i] && FLignes[i]->isVisibleTo(this)) {
            static_cast<TSXSkinPanelTelephoneEdition*>(FLignes[i])->EntrerEnEdition();
            return;
        }
    ALigne.ValiderNumero();
}

} // namespace orv
#include <memory>
#include <utility>
