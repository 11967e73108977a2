/*
 * Converts between the load dialog's fields and a stored TOpterecenje. BuildLoad uses
 * CheckLoadPositions to check positions, then fills only the fields that belong to the active
 * page's kind, converting them to base units. ShowLoad does the reverse with ToDisplay. X, Y and M
 * are reused per kind: force components and moment, intensities p1 and p2, temperature and
 * gradient, or settlement displacements and rotation. KindOfPage and PageOfKind map pages and
 * kinds one to one.
 */
#include "model/load_form.h"

#include "model/checks.h"
#include "model/units.h"

namespace vamora {

const char* DefaultLoadName(LoadPage page) {
    switch (page) {
        case LoadPage::Point:
            return "Point";
        case LoadPage::Distributed:
            return "Distributed";
        case LoadPage::Temperature:
            return "Temperature";
        case LoadPage::Settlement:
            return "Support Settlement";
    }
    // Reached only for a value outside the four named pages, such as an integer cast to LoadPage.
    return "";
}

TVrstaOpt KindOfPage(LoadPage page) {
    switch (page) {
        case LoadPage::Point:
            return vrKonc;
        case LoadPage::Distributed:
            return vrRasp;
        case LoadPage::Temperature:
            return vrTemp;
        case LoadPage::Settlement:
            return vrPom;
    }
    // The same fallback for an out-of-range page value: a point load.
    return vrKonc;
}

LoadPage PageOfKind(TVrstaOpt kind) {
    switch (kind) {
        case vrKonc:
            return LoadPage::Point;
        case vrRasp:
            return LoadPage::Distributed;
        case vrTemp:
            return LoadPage::Temperature;
        case vrPom:
            return LoadPage::Settlement;
    }
    // A kind outside the four handled ones is shown on the point page.
    return LoadPage::Point;
}

std::optional<TOpterecenje> BuildLoad(const LoadForm& f, int jedinice, Messages& msg) {
    TOpterecenje o;
    o.VrstaOpt = KindOfPage(f.page);
    o.SlucajOpt = f.loadCase;
    o.NazivOpterecenja = Trimmed(f.name);
    switch (f.page) {
        case LoadPage::Point: {
            // The point page passes 0 for b. l1 is then taken from the check's result rather than
            // from pointA, so the stored position is the value the check returned.
            const auto pos =
                CheckLoadPositions(vrKonc, f.pointPosition, f.pointA, 0, jedinice, msg);
            if (!pos) return std::nullopt;
            o.KoordPravac = f.pointDirection;
            o.Polozaj = f.pointPosition;
            o.X = FromDisplay(f.forceX, Quantity::Force, jedinice);
            o.Y = FromDisplay(f.forceY, Quantity::Force, jedinice);
            o.M = FromDisplay(f.moment, Quantity::Moment, jedinice);
            o.l1 = pos->l1;
            o.l2 = 0;
            break;
        }
        case LoadPage::Distributed: {
            const auto pos = CheckLoadPositions(vrRasp, f.distPosition, f.a, f.b, jedinice, msg);
            if (!pos) return std::nullopt;
            o.KoordPravac = f.distDirection;
            o.Polozaj = f.distPosition;
            // The two intensities are stored in X and Y, which is where LoadDrawingScale reads
            // them.
            o.X = FromDisplay(f.p1, Quantity::DistributedForce, jedinice);
            o.Y = FromDisplay(f.p2, Quantity::DistributedForce, jedinice);
            o.l1 = pos->l1;
            o.l2 = pos->l2;
            break;
        }
        case LoadPage::Temperature:
            // Temperatures are kelvin and K/m whatever the unit system.
            o.X = f.to;
            o.M = f.dth;
            break;
        case LoadPage::Settlement:
            // px, py and pt say which settlement components are prescribed; the three values are
            // stored whether or not their flag is set.
            o.px = f.px;
            o.py = f.py;
            o.pt = f.pt;
            o.X = FromDisplay(f.sx, Quantity::Length, jedinice);
            o.Y = FromDisplay(f.sy, Quantity::Length, jedinice);
            o.M = f.sfi;  // radians
            break;
    }
    return o;
}

// f is taken by value and only the shown page's fields are overwritten, so the other pages keep
// what the caller passed in.
LoadForm ShowLoad(const TOpterecenje& o, int jedinice, bool fromJointList, LoadForm f) {
    f.page = PageOfKind(o.VrstaOpt);
    f.loadCase = o.SlucajOpt;
    f.name = o.NazivOpterecenja;
    const auto position = [&](double l, int polozaj) {
        // Only an absolute position (0) is a length to convert. A relative (1) or on-member (2)
        // value passes through unchanged, so a relative 0.25 shows as 0.25.
        return polozaj == 0 ? ToDisplay(l, Quantity::Length, jedinice) : l;
    };
    switch (f.page) {
        case LoadPage::Point:
            // A load listed under a joint ignores its stored direction, position and l1 and shows
            // the joint defaults instead.
            if (fromJointList) {
                f.pointDirection = 1;
                f.pointPosition = 0;
                f.pointA = 0;
            } else {
                f.pointDirection = o.KoordPravac;
                f.pointPosition = o.Polozaj;
                f.pointA = position(o.l1, o.Polozaj);
            }
            f.forceX = ToDisplay(o.X, Quantity::Force, jedinice);
            f.forceY = ToDisplay(o.Y, Quantity::Force, jedinice);
            f.moment = ToDisplay(o.M, Quantity::Moment, jedinice);
            break;
        case LoadPage::Distributed:
            f.distDirection = o.KoordPravac;
            f.distPosition = o.Polozaj;
            f.p1 = ToDisplay(o.X, Quantity::DistributedForce, jedinice);
            f.p2 = ToDisplay(o.Y, Quantity::DistributedForce, jedinice);
            f.a = position(o.l1, o.Polozaj);
            f.b = position(o.l2, o.Polozaj);
            break;
        case LoadPage::Temperature:
            f.to = o.X;
            f.dth = o.M;
            break;
        case LoadPage::Settlement:
            f.px = o.px;
            f.py = o.py;
            f.pt = o.pt;
            f.sx = ToDisplay(o.X, Quantity::Length, jedinice);
            f.sy = ToDisplay(o.Y, Quantity::Length, jedinice);
            f.sfi = o.M;
            break;
    }
    return f;
}

}  // namespace vamora
