#pragma once
// The collaborators of the extraction commands, handed in by whoever runs them: the open base,
// the connected user's settings, the screens, the week editor and the state kept between
// commands. None of them is owned.
//
// Threads: the user-interface thread only.

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;
struct IEcransExtraction;
struct IEditionSemainesAffichees;
struct TEtatExtraction;

struct TContexteExtraction
{
    TBaseXiOV& Base;
    IParametresUtilisateurClient& Parametres;
    IEcransExtraction& Ecrans;
    IEditionSemainesAffichees& Semaines;
    TEtatExtraction& Etat;
};

} // namespace orv
