#include "app/base/ImageBase.h"

#include "app/base/Messages.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"
#include "data/base/Messages.h"
#include "data/base/OutilsErreurs.h"
#include "data/monofichier/NetDatabaseFormatter.h"
#include "platform/rtl/Possede.h"

#include <exception>

namespace orv {

namespace {

TNetFichier* FichierParametres(TNetBase* ABase)
{
    for (int32_t i = 0; i < ABase->GetNbNetFichiers(); ++i)
        if (dynamic_cast<INetFichierParametres*>(ABase->GetNetFichier(i)))
            return ABase->GetNetFichier(i);
    return nullptr;
}

// The part of the parameters file holding the listed tables, into AFlux; false when the file's
// format cannot copy part of a file.
bool EcrirePartieFichier(TNetFichier* AFichier, TNetFormatterClass AClasse, const QStringList& ANomsTables,
                         IBinaryFormatter* ACible)
{
    Possede<TNetFormatter> formatter = AClasse->Creer(AFichier);
    auto* mono = dynamic_cast<INetFormatterMonoFichier*>(formatter.get());
    if (!mono)
        return false;
    Possede<TSqueletteNetFichier> squelette = mono->CreerSquelette(nullptr);
    if (!squelette)
        return false;
    // The copy leaves out what it is told to: every data item not asked for.
    QStringList exclus;
    for (const auto& element : squelette->FElementsSquelette)
        if (element->FGenre == TypeGenreElementSquelette::GES_NetDonnee
            && !ANomsTables.contains(element->FNom, Qt::CaseInsensitive))
            exclus.append(element->FNom);
    TMemoryStream partie;
    TBinaryFormatter interne(ACible->GetEncodage(), true, &partie, false);
    mono->EcrireSquelette(squelette.get(), &interne, 0, exclus);
    partie.SetPosition(0);
    if (ACible->WriteStream(&partie) < 0)
        base::LeverAvecErreur<EExceptionEcritureFichier>(appbase::MsgEcritureImageImpossible());
    return true;
}

} // namespace

void EcrireTablesBase(TNetBase* ABase, const QStringList& ANomsTables, IBinaryFormatter* AFormatter)
{
    TNetFichier* fichier = FichierParametres(ABase);
    IListeNetFormatterClass* liste = ABase->ListeNetFormatterClass();
    TNetFormatterClass classe = fichier && liste ? liste->DonnerClasseLecture(fichier) : nullptr;
    if (!classe)
        base::LeverAvecErreur<EExceptionFormatFichierInconnu>(base::MsgFormatFichierInconnu);
    // The partial copy is made aside and reaches the target in one write, the last step: a copy
    // that fails has written nothing there.
    bool ecrit = false;
    try {
        ecrit = EcrirePartieFichier(fichier, classe, ANomsTables, AFormatter);
    } catch (const Exception&) {
        ecrit = false;
    }
    if (!ecrit)
        ABase->SerialiserBase(AFormatter, true);
}

TStatut EcrireImageBase(TNetBase* ABase, const QStringList& ANomsTables, TStream* AFlux)
{
    try {
        TBinaryFormatterWithSize f(TEncodage::UTF8(), true, AFlux, false);
        if (f.WriteString(ABase->GetNomBase()) < 0)
            return TStatut::Echec(appbase::MsgEcritureImageImpossible());
        if (ANomsTables.isEmpty())
            ABase->SerialiserBase(&f, true);
        else
            EcrireTablesBase(ABase, ANomsTables, &f);
    } catch (...) {
        return TStatut::Echec(base::MessageDeException(std::current_exception()));
    }
    return TStatut::Succes();
}

} // namespace orv
