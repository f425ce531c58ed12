/*
 * Gives two teachers an e-mail address in the base, shows the teachers' list, runs the e-mail
 * command and inspects the window it opens before closing it. The order matters: the addresses are
 * committed before the display is switched, and the command runs once the current list is known to
 * be the teachers'. What the window shows is recorded from inside its modal loop, and judged after
 * it.
 */
#include "EtapeEmailListe.h"
#include "VisiteModale.h"

#include "app/demarrage/ApplicationRiredivod.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/ressources/Ressource.h"
#include "screens/messagerie/email/FicheEnvoiEmail.h"
#include "screens/messagerie/email/FrameModeleEmail.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>

#include <vector>

namespace orv {

namespace {

constexpr int KAttenteEmailMs = 20000;
const QString KEtape = QStringLiteral("Envoi d'un e-mail");

// The first two teachers the lists show (their own line in the relations), given an address in a
// committed transaction; fewer when the base lists fewer.
std::vector<uint32_t> AdresserDeuxEnseignants(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    std::vector<uint32_t> professeurs;
    TXiRelationRessources& relations = *ABase.XiRelationRessources();
    // The size test comes first, so once two teachers are found the remaining relations are walked
    // without being read. With relations (40, 40), (40, 41) and (41, 41) between teachers, the
    // first and third are kept: a line linking a resource to itself is its own line, the second
    // links two different ones.
    for (const uint32_t n : relations.NumerosArticles()) {
        TypeRelationRessources rel;
        TypeRessource prof;
        if (professeurs.size() < 2 && relations.TryGet(n, rel) && rel.NumeroRessource1 == rel.NumeroRessource2 &&
            ABase.XiRessource()->TryGet(rel.NumeroRessource1, prof) && prof.Genre == TypeGenreRessource::Professeur)
            professeurs.push_back(rel.NumeroRessource1);
    }
    // Reached with none or one teacher too: what was found is still committed, and the caller
    // stops on the count.
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    for (const uint32_t p : professeurs) {
        TypeRessource r = ABase.XiRessource()->Get(p);
        // The teacher's number keeps the addresses distinct, and the top-level domain "invalid" is
        // reserved, so no mail can reach anyone through it. An address already in the record is
        // replaced.
        r.Email = QStringLiteral("enseignant%1@tour.invalid").arg(p);
        ABase.XiRessource()->ModifierCS(p, r);
    }
    t->Commit();
    return professeurs;
}

} // namespace

TBilanEmailListe VisiterEmailListe(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto)
{
    TBilanEmailListe bilan;
    auto* application = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    auto* net = dynamic_cast<TNetBaseTrans*>(DonnerNetBase(0));
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!application || !application->FicheMenus() || !net || !base) {
        bilan.Echecs << KEtape + QStringLiteral(" : pas de base ouverte");
        return bilan;
    }
    if (AdresserDeuxEnseignants(*net, *base).size() < 2) {
        bilan.Echecs << KEtape + QStringLiteral(" : la liste des enseignants n'en montre pas deux");
        return bilan;
    }
    const QString adresse = QString::fromLatin1(KAdresseEmailListe);
    (void)AEcran.Moteur().PermuterSurAdresse(adresse, false);
    // The events of the switch are run first, as the kind of the current list is tested right
    // after.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    if (GenreListeCourante() != TypeGenreListe::GL_Professeur) {
        bilan.Echecs << KEtape + QStringLiteral(" : %1 ne montre pas la liste des enseignants").arg(adresse);
        return bilan;
    }
    // Kept outside the lambda because the window is closed by the time the mode is judged; it
    // stays at eModeAucun if no window shows.
    TFicheEnvoiEmail::TMode mode = TFicheEnvoiEmail::TMode::eModeAucun;
    // The command in the last lambda opens the window, and this one is tried until it finds it,
    // within 20 s.
    SurveillerModale(KAttenteEmailMs, [&] {
        auto* f = FenetreMontree<TFicheEnvoiEmail>();
        if (!f)
            return false;
        bilan.Montree = true;
        mode = f->Mode();
        VerifierEnVue(KEtape,
                      {{f->FrameModeles(), "les modèles d'e-mail"},
                       {f->FrameChoixDest()->RadioButtonTout, "le choix de tous les destinataires"},
                       {f->EditObjet, "l'objet"},
                       {f->BtnPieceJointe, "le bouton des pièces jointes"},
                       {f->MemoCorpsMessage, "le corps du message"},
                       {f->CheckBoxFermerFenetre, "la case « Fermer la fenêtre après l'envoi »"},
                       {f->ButtonEnvoyerProfesseurEleve, "le bouton « Envoyer l'e-mail »"},
                       {f->ButtonFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheEnvoiEmail.png"), KEtape, bilan.Echecs);
        // The window is left by its closing button alone; the send button is only checked to be in
        // sight.
        f->ButtonFermer->ButtonClick();
        return true;
    }, [&] { application->FicheMenus()->Executer(TypeCommandeMenu::MailBtnClick); });
    // A window that never showed is reported as such, and its mode is then not judged.
    if (!bilan.Montree)
        bilan.Echecs << KEtape + QStringLiteral(" : la commande e-mail de la liste des enseignants n'ouvre pas la fenêtre");
    else if (mode != TFicheEnvoiEmail::TMode::eModeProfesseur)
        bilan.Echecs << KEtape + QStringLiteral(" : la fenêtre ne s'ouvre pas sur les enseignants");
    if (FenetreMontree<TFicheEnvoiEmail>())
        bilan.Echecs << KEtape + QStringLiteral(" : la fenêtre reste ouverte après « Fermer »");
    return bilan;
}

} // namespace orv
