// Fuzz harness over the reader of the users file: the input is the whole image of a users file,
// read into the program's users base (the single-workstation instantiator's) as the file is read
// at start-up: a first 16-bit value of 341 takes the current layout (headers, the four stored
// tables), any other the old fixed-record layout (four sections of fixed records). Every failure
// the reader reports is one of the program's exceptions; anything else (a crash, a sanitizer
// report, an allocation out of proportion to the input) is a fault.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetFichier.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/fichier/Module.h"
#include "users/fichier/NetBaseUtilisateursOV.h"

#include <cstddef>
#include <cstdint>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiserModule_users_fichier();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    static IPtr<TInstanciateurBaseUTIMono> instanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
    Possede<TBaseXi> baseXi;
    Possede<INetBase> netBase;
    instanciateur->Instancier(0, baseXi, netBase);
    auto* net = static_cast<TNetBaseUtilisateursOV*>(netBase.get());

    // The file as one stream: its size, then its bytes.
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
    f->WriteInteger(int32_t(ATaille));
    f->WriteBuffer(AData, int32_t(ATaille));
    flux.SetPosition(0);
    net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
    try {
        (void)net->GetNetFichier(0)->Lire(f.get(), nullptr, nullptr);
    } catch (const Exception&) {
        // A reported failure.
    }
    net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    netBase.reset();
    baseXi.reset();
    return 0;
}
