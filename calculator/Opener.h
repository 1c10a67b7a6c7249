#pragma once
// An exercise window as its calculator sees it: the calculator stops the
// window's countdown while it is open, lets it go on when it closes, and
// reports that its "=" was used. The window decides what each means.
namespace calculator {

class Opener {
public:
    // The calculator opens over the window: a countdown of an exercise under
    // way waits.
    virtual void rekenapparaatOpent() = 0;
    // The calculator closes: the countdown goes on where the opening stopped it.
    virtual void rekenapparaatSluit() = 0;
    // The calculator's "=" was used.
    virtual void meldRekenapparaatGebruik() = 0;

protected:
    ~Opener() = default;
};

} // namespace calculator
