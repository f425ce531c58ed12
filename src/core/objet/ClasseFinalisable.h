#pragma once
// Static classes and the finalisation of class-level singletons.
//
// A static class (TClasseNonInstanciable) has only static members. A class-level singleton
// derives from TClasseFinalisable, creates its state on first use, registers itself at that
// moment and releases the state in its static FinaliserClasse, resetting it to absent so that a
// later use would create it again:
//
//   class TMonRegistre : public TClasseFinalisable
//   {
//   public:
//       static TRegistre& Instance()
//       {
//           if (!GRegistre) { GRegistre = new TRegistre; AjouterClasse<TMonRegistre>(); }
//           return *GRegistre;
//       }
//       static void FinaliserClasse() { delete std::exchange(GRegistre, nullptr); }
//   };
//
// At program end FinaliserClasses releases them all, the most recently registered first: a
// singleton created later may use those created before it (the extension registry, the
// meta-information registry) while it is released, never the other way round.
//
// Threads: registering and removing finalisers may happen from any thread (the list has its own
// lock); the finalisation itself runs once, at program end.

#include <cstdint>
#include <mutex>
#include <vector>

namespace orv {

// Base of the classes that are never instantiated: only static members.
class TClasseNonInstanciable
{
public:
    TClasseNonInstanciable() = delete;
};

// An ordered list of finalisers without duplicates, and the loop that runs them. The
// process-wide list behind TClasseFinalisable is one of these; tests use their own.
class TListeClassesFinalisables
{
public:
    using TFinaliseur = void (*)();

    // A finaliser already registered is not added again.
    void Ajouter(TFinaliseur AFinaliseur);
    // Removing an absent finaliser does nothing.
    void Enlever(TFinaliseur AFinaliseur);
    bool Contient(TFinaliseur AFinaliseur) const;
    int32_t Nombre() const;

    // Runs the finalisers, the last registered first, each removed from the list before it runs
    // (a failure inside one is swallowed). A finaliser may register or remove others meanwhile:
    // one registered during the loop runs next. The loop stops after C + 101 finalisers (C the
    // number registered when it started), so that a finaliser registering again and again
    // cannot make it endless; those still registered then are dropped. Answers how many ran.
    int32_t Finaliser();

private:
    mutable std::mutex FVerrou;
    std::vector<TFinaliseur> FClasses;
};

class TClasseFinalisable : public TClasseNonInstanciable
{
public:
    using TFinaliseur = TListeClassesFinalisables::TFinaliseur;

    // Registers class C (its static FinaliserClasse) for the finalisation at program end.
    template <class C>
    static void AjouterClasse()
    {
        AjouterFinaliseur(&C::FinaliserClasse);
    }
    template <class C>
    static void EnleverClasse()
    {
        EnleverFinaliseur(&C::FinaliserClasse);
    }
    template <class C>
    static bool EstClasseEnregistree()
    {
        return EstFinaliseurEnregistre(&C::FinaliserClasse);
    }

    static void AjouterFinaliseur(TFinaliseur AFinaliseur);
    static void EnleverFinaliseur(TFinaliseur AFinaliseur);
    static bool EstFinaliseurEnregistre(TFinaliseur AFinaliseur);

    // Releases every registered class-level singleton (program end; also registered with atexit
    // by the module initialiser). Nothing happens when none was ever registered.
    static void FinaliserClasses();
};

} // namespace orv
