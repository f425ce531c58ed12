#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ImagesCoche.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QImage>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

constexpr int LargeurColonneCocheCarnet = 25;
constexpr int LargeurColonneNomCarnet = 200;
constexpr int LargeurColonneEmailCarnet = 260;
constexpr int LignesVisiblesCarnet = 15;
constexpr int HauteurHorsLignesCarnet = 73;

const TListeDestinatairesEmail::TLigne* LigneCarnet(const TListeDestinatairesEmail& ALignes, const TOzMStringList& AListe,
                                                    int32_t ARow)
{
    const int32_t i = ARow - AListe.FixedRows();
    return i >= 0 && i < ALignes.NombreLignes() ? &ALignes.Lignes()[size_t(i)] : nullptr;
}

void DessinerCocheCarnet(TCanevas& ACanevas, const QRect& ARect)
{
    const QImage& image = ImageCocheVerte();
    ACanevas.DessinerImage(ARect.left() + (ARect.width() - image.width()) / 2,
                           ARect.top() + (ARect.height() - image.height()) / 2, image);
}

} // namespace

void TFicheEmailListeDestinataire::SignalerDoublon()
{
    QApplication::beep();
    (void)OzmMessage(true, TListeDestinatairesEmail::MsgDestinataireDejaPresent(), QString(), TOzMMsgDlgType::MDTAlerte,
                     MDBOK);
}

TFicheEmailListeDestinataire::TFicheEmailListeDestinataire(TTableEmailDestinataires& ACommun,
                                                           TTableEmailDestinataires& ACoches, QWidget* AParent)
    : TFicheSelectionAvecCoche(*this, AParent), FCommun(ACommun), FCoches(ACoches)
{
    setObjectName(QStringLiteral("FicheEmailListeDestinataire"));
    hide();
    SetCaption(QStringLiteral("Liste des destinataires"));
    BoutonValider()->SetCaption(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BoutonAnnuler()->SetCaption(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    FLignes.Remplir(FCommun, FCoches);
    TSXSkinListe& liste = *ListeSelection();
    TOzMStringList& grille = *liste.Liste();

    auto coche = grille.CreerColonne(QStringLiteral("ColSelection"), LargeurColonneCocheCarnet);
    coche->Editable = false;
    coche->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        const TListeDestinatairesEmail::TLigne* ligne = LigneCarnet(FLignes, *L, ARow);
        if (canevas && ligne && ligne->Selectionne)
            DessinerCocheCarnet(*canevas, ARect);
    };
    // The title shows the tick when every row is ticked.
    coche->ProcedureDrawCellTitre = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        if (TCanevas* canevas = L->Canevas(); canevas && FLignes.ToutesCochees())
            DessinerCocheCarnet(*canevas, ARect);
    };
    liste.AjouterColonne(std::move(coche));

    const auto texte = [this](bool AEmail) {
        return [this, AEmail](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            TCanevas* canevas = L->Canevas();
            const TListeDestinatairesEmail::TLigne* ligne = LigneCarnet(FLignes, *L, ARow);
            if (canevas && ligne)
                canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                       AEmail ? ligne->Email : ligne->Nom);
        };
    };
    const auto titre = [](const QString& ATexte) {
        return [ATexte](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            if (TCanevas* canevas = L->Canevas())
                canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, ATexte);
        };
    };
    auto nom = grille.CreerColonne(QStringLiteral("ColNom"), LargeurColonneNomCarnet);
    nom->Editable = false;
    nom->ProcedureDrawCell = texte(false);
    nom->ProcedureDrawCellTitre = titre(TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom")));
    liste.AjouterColonne(std::move(nom));
    auto email = grille.CreerColonne(QStringLiteral("ColEmail"), LargeurColonneEmailCarnet);
    email->Editable = false;
    email->ProcedureDrawCell = texte(true);
    email->ProcedureDrawCellTitre = titre(QStringLiteral("E-mail"));
    liste.AjouterColonne(std::move(email));
    // A click on a title ticks or unticks every row.
    liste.SurTrierColonnes = [this](TSXSkinListe* L, TSXSkinListe::TypeTrisChanges) {
        FLignes.BasculerTout();
        L->Liste()->viewport()->update();
    };
    const int lignes = std::clamp(FLignes.NombreLignes(), 1, LignesVisiblesCarnet);
    resize(LargeurColonneCocheCarnet + LargeurColonneNomCarnet + LargeurColonneEmailCarnet + 40,
           (lignes + 1) * liste.RowHeights(0) + HauteurHorsLignesCarnet);
}

int32_t TFicheEmailListeDestinataire::NombreLignes(bool)
{
    return FLignes.NombreLignes();
}

bool TFicheEmailListeDestinataire::AccederAuRang(uint32_t ARang, bool)
{
    FCourante = ARang >= 1 && int32_t(ARang) <= FLignes.NombreLignes() ? int32_t(ARang - 1) : -1;
    return FCourante >= 0;
}

void TFicheEmailListeDestinataire::RestaurerCourant()
{
    if (FPile.empty())
        return;
    FCourante = FPile.back();
    FPile.pop_back();
}

int32_t TFicheEmailListeDestinataire::Executer()
{
    const int32_t r = Afficher({},
                               [this] {
                                   FLignes.Basculer(FCourante);
                                   ListeSelection()->Liste()->viewport()->update();
                               },
                               [this] {
                                   FLignes.Valider(FCommun, FCoches);
                                   return true;
                               },
                               false);
    return r == ResultatOk ? mrOk : mrCancel;
}

} // namespace orv
