/*
 * Answers the archive commands' questions about a base by asking NetBase() for the database object
 * again at each call. The first class returns the pointer it was given; the derived one calls a
 * function, so it follows whichever base is open at that moment. A null object gives empty, false
 * or zero answers. The two free functions work on file names alone and need no open base.
 */
#include "app/archives/AccesBasesArchives.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/fichier/FichierReseau.h"
#include "platform/rtl/Exception.h"

#include <QFileInfo>

#include <algorithm>

namespace orv {

TAccesBasesArchivesNet::TAccesBasesArchivesNet(TNetBase* ANetBase, std::function<bool()> AEnregistrer)
    : FNetBase(ANetBase), FEnregistrer(std::move(AEnregistrer))
{
}

QString TAccesBasesArchivesNet::NomBaseCourante()
{
    TNetBase* net = NetBase();
    // An object that exists but has not loaded its base counts as no base, which also leaves
    // RepertoireBases empty.
    return net && net->GetEstChargee() ? net->GetNomBase() : QString();
}

QString TAccesBasesArchivesNet::RepertoireBases()
{
    const QString nom = NomBaseCourante();
    return nom.isEmpty() ? QString() : DossierAvecSeparateur(nom);
}

bool TAccesBasesArchivesNet::BaseCouranteModifiee()
{
    TNetBase* net = NetBase();
    return net && net->GetEstModifiee();
}

bool TAccesBasesArchivesNet::EnregistrerBaseCourante()
{
    // A function given at construction replaces the whole default path; it is called even when
    // there is no database object.
    if (FEnregistrer)
        return FEnregistrer();
    TNetBase* net = NetBase();
    if (!net)
        return false;
    IPtr<IGestionnaireFichier> g = CreerGestionnaireFichier(QString(), net);
    return g && g->EnregistrerLaBaseCourante();
}

int32_t TAccesBasesArchivesNet::NombreFichiersBaseCourante()
{
    TNetBase* net = NetBase();
    return net ? net->GetNbNetFichiers() : 0;
}

bool TAccesBasesArchivesNet::ZipperBaseCourante(TCompresseurZip& AZip)
{
    TNetBase* net = NetBase();
    return net && net->ZipperBase(AZip, ExtensionsIgnorees(), true, true);
}

// The parent can receive null because its methods reach the object only through the virtual
// NetBase(), overridden here.
TAccesBasesArchivesCourante::TAccesBasesArchivesCourante(std::function<TNetBase*()> AFichier)
    : TAccesBasesArchivesNet(nullptr), FFichier(std::move(AFichier))
{
}

TNetBase* TAccesBasesArchivesCourante::NetBase()
{
    return FFichier ? FFichier() : nullptr;
}

bool BaseLibreExclusivement(const QString& ANomBase)
{
    // This test comes before the opening so that a missing file is answered as free, not as a
    // failed opening.
    if (!QFileInfo::exists(ANomBase))
        return true;
    try {
        TFichierReseau f(ANomBase, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, nullptr, false, false,
                         false);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

QString DossierAvecSeparateur(const QString& ANomFichier)
{
    // The later of the two separators wins, so mixed paths work: "C:\bases/lycee.orv" gives
    // "C:\bases/". With neither, both searches give -1 and the folder is empty.
    const qsizetype i = std::max(ANomFichier.lastIndexOf(QLatin1Char('/')), ANomFichier.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? QString() : ANomFichier.left(i + 1);
}

} // namespace orv
