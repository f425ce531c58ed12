/*
 * Turns one table's registration row into a stored table for the base's version. InstancierNetXi
 * drives the steps: ChoisirDisposition gives it the factory and SuffixeNetXi the file, both go to
 * the base, then the row's hooks run. A temporary table is put in the in-memory base before that.
 */
#include "storage/base/EnregistrementNetXi.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"

namespace orv {

TNetBase::TFabriqueNetXi ChoisirDisposition(const TypeEnregistrementNetXi& AEnregistrement, const TypeVersion& AVersion)
{
    // Bounds must be listed in ascending order: 6.0.98 is below both 6.0.99 and 8.0.0 and takes
    // the first, even if its factory is null.
    for (const TypeBorneDisposition& b : AEnregistrement.Anciennes)
        if (AVersion.EstInferieureANumeros(b.NoVersion, b.NoSousVersion, b.NoRelease, 0, 3))
            return b.Fabrique;
    return AEnregistrement.Courante;
}

QString SuffixeNetXi(TNetBaseMonoFichier& ANetBase, const TypeEnregistrementNetXi& AEnregistrement)
{
    if (!AEnregistrement.FichierBase && ANetBase.GetVersion().EstInferieureANumeros(7, 0, 0, 0, 4))
        return AEnregistrement.Suffixe;
    return ANetBase.GetSuffixe();
}

TNetXi* InstancierNetXi(TNetBaseMonoFichier& ANetBase, const TypeEnregistrementNetXi& AEnregistrement)
{
    if (AEnregistrement.CreerTableTemporaire) {
        TBaseXi* baseXi = ANetBase.BaseXi();
        // Tested before anything is made, so a version without a layout leaves the in-memory base
        // unchanged.
        if (!baseXi || !ChoisirDisposition(AEnregistrement, ANetBase.GetVersion()))
            return nullptr;
        if (!baseXi->DonnerTableDeClasse(AEnregistrement.ClasseXi))
            AEnregistrement.CreerTableTemporaire(baseXi);
    }
    const uint32_t* d = AEnregistrement.Depuis;
    TNetXi* netXi = ANetBase.AjouterNetXi(ChoisirDisposition(AEnregistrement, ANetBase.GetVersion()),
                                          AEnregistrement.ClasseXi, AEnregistrement.Nom,
                                          SuffixeNetXi(ANetBase, AEnregistrement), d[0], d[1], d[2], d[3]);
    if (AEnregistrement.EnregistrerGestionnaire && ANetBase.BaseXi())
        AEnregistrement.EnregistrerGestionnaire(ANetBase.BaseXi());
    if (AEnregistrement.ApresInstanciation)
        AEnregistrement.ApresInstanciation(ANetBase, netXi);
    return netXi;
}

} // namespace orv
