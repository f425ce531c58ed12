// The manager's creation of a new base on a chosen time grid, and the conversion of a base to
// another grid (read while converted, then saved under a new name).

#include "app/fichiers/ContexteConversionGrille.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/MessageEchec.h"
#include "app/fichiers/Messages.h"
#include "app/fichiers/NomsFichiersBase.h"
#include "app/fichiers/ParametrageCreationBase.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Dialogues.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// The parameters of a new base: the open base's grid when one is open.
IPtr<TSupParametrageCreationBase> ParametresDepuisBaseOuverte()
{
    IPtr<TSupParametrageCreationBase> p = CreerPartage<TSupParametrageCreationBase>();
    if (EstNetBaseChargee(RangBaseCourante()))
        p->CopierParametresGrilleCourante(NetBaseCourante());
    return p;
}

bool ParametrerCreation(bool APourConversion, TSupParametrageCreationBase& AParametres)
{
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    return env.ParametrerCreation && env.ParametrerCreation(APourConversion, AParametres);
}

// The folder of the most recent base, when it still exists.
QString DossierBaseRecente()
{
    const QString nom = DonnerNomFichierNetBase(RangBaseCourante());
    const QString dossier = DonnerRepertoireNetBase(RangBaseCourante());
    return !nom.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QString();
}

} // namespace

bool TGestionnaireFichier::CreerBase(const QString& ANomFichier, IParametrageCreationBase* AParametrage)
{
    try {
        uint32_t ident = 0;
        uint8_t genre = 0;
        if (IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte()) {
            ident = connecte->GetIdent();
            genre = connecte->GetGenre();
        }
        const IPtr<IErreur> nonCrees =
            FNetBase->CreerBaseAvecFichiers(ANomFichier, {}, nullptr, ident, genre, nullptr, AParametrage);
        if (FNetBase->GetNomBase() != FNomFichier)
            ReprendreNomEtVersion();
        TerminerCreationBase();
        MAJApresChargementDeBase();
        // The base is created; the initial articles it could not take are named.
        if (nonCrees)
            (void)DonnerDialoguesApplication().OzmMessage(
                fichiers::MsgArticlesInitiauxNonCrees().arg(MessageErreurComplet(nonCrees.get(), QStringLiteral("\n"))),
                QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return true;
    } catch (const Exception&) {
        (void)DonnerDialoguesApplication().OzmMessage(MessageEchecCourant(),
                                                      fichiers::TitreCreationImpossible(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    return false;
}

bool TGestionnaireFichier::ConvertirBase(IParametrageCreationBase* AParametrage)
{
    auto* parametres = dynamic_cast<TSupParametrageCreationBase*>(AParametrage);
    if (!parametres || !FNetBase)
        return false;
    bool lue = false;
    bool enregistree = false;
    {
        TContexteConversionGrille contexte(FNetBase, *parametres);
        lue = LireLaBase(false);
        // The converted base must go under a new name: the file it was read from stays as it was.
        if (lue)
            enregistree = EnregistrerLaBaseSous(QString());
    }
    if (!lue || !enregistree)
        (void)FermerBaseDansInterface(false);
    return lue && enregistree;
}

bool TGestionnaireFichier::DemanderEtCreerBase()
{
    IPtr<TSupParametrageCreationBase> parametres = ParametresDepuisBaseOuverte();
    const QString dossier = DossierBaseRecente();
    if (!FermerBaseAvecConfirmation(false))
        return false;
    if (!ParametrerCreation(false, *parametres))
        return false;
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    QString choisi;
    if (!env.ChoisirFichierPourSauvegarde ||
        !env.ChoisirFichierPourSauvegarde(fichiers::TitreEnregistrerNouveauSous(), FiltreBases(), dossier, QString(), choisi))
        return false;
    QString nom = QFileInfo(choisi).absoluteFilePath();
    if (QFileInfo(nom).suffix().isEmpty())
        nom += ExtensionBase;
    parametres->FNomBaseComplet = nom;
    if (QFileInfo::exists(nom)) {
        if (DonnerDialoguesApplication().OzmMessage(fichiers::MsgFichierExisteDeja(), QString(),
                                                    TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
            return false;
        // The former base moves to its backup name, with its companion files: the new base is
        // then written on a free name, never over the former bytes.
        if (IPtr<IErreur> erreur =
                TNetBase::CopierFichiersBase(nom, NomSauvegardeAncien(nom), true, true, ExtensionsIgnorees(), true)) {
            (void)DonnerDialoguesApplication().OzmMessage(MessageErreurComplet(erreur.get(), QStringLiteral("\n")),
                                                          fichiers::TitreCreationImpossible(), TOzMMsgDlgType::MDTAlerte, MDBOK);
            return false;
        }
    }
    return CreerGestionnaireFichier(QString(), NetBaseCourante())->CreerBase(nom, parametres.get());
}

bool TGestionnaireFichier::DemanderEtConvertirBase()
{
    IPtr<TSupParametrageCreationBase> parametres = ParametresDepuisBaseOuverte();
    QString propose;
    if (EstNetBaseChargee(RangBaseCourante()))
        propose = NetBaseCourante()->GetNomBase();
    if (!FermerBaseAvecConfirmation(false))
        return false;
    const TEnvironnementFichiers& env = FabriqueGestionnaireFichier().EnvironnementFichiers();
    QString choisi;
    if (!env.ChoisirFichier || !env.ChoisirFichier(FiltreBasesEtAnciennes(), propose, choisi))
        return false;
    if (!ParametrerCreation(true, *parametres))
        return false;
    return CreerGestionnaireFichier(choisi, NetBaseCourante())->ConvertirBase(parametres.get());
}

} // namespace orv
