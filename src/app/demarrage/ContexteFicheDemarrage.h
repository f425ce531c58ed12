#pragma once
// What start-up installs for the course sheet's edit commands, the course creation form and the
// access-rights dialog: the program's collaborators of them (TContexteFicheProgramme) over the
// course operations' context and the loaded base's sheets, made when a base has opened and
// removed before it closes; the creation form's remembered site is forgotten at both. Made once
// with the application object, before any base opens.
//
//   FContexteFiche = std::make_unique<TContexteFicheDemarrage>([this] { return GestionObjetGraphiqueBaseCharge(); });
//
// Threads: the user-interface thread only.

#include <functional>
#include <memory>

namespace orv {

struct IInterface;
class TBaseXi;
class TContexteFicheProgramme;
enum class TypeOperationOuverture : uint8_t;

class TContexteFicheDemarrage
{
public:
    // The manager of the loaded base's graphical objects (null before it is made and after).
    using TFonctionGestionBaseChargee = std::function<IInterface*()>;

    explicit TContexteFicheDemarrage(TFonctionGestionBaseChargee AGestion);
    ~TContexteFicheDemarrage();
    TContexteFicheDemarrage(const TContexteFicheDemarrage&) = delete;
    TContexteFicheDemarrage& operator=(const TContexteFicheDemarrage&) = delete;

    // The installed context; null while no base is open.
    TContexteFicheProgramme* Contexte() const { return FContexte.get(); }

    void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);

private:
    void Retirer();

    TFonctionGestionBaseChargee FGestion;
    std::unique_ptr<TContexteFicheProgramme> FContexte;
    TBaseXi* FBase = nullptr;
};

} // namespace orv
